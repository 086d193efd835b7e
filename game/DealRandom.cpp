#include "game/DealRandom.h"

namespace game {

int DealRandom::next() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & kMax);
}

}  // namespace game
