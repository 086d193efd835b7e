#include "solver/Plan.h"

namespace game {

Plan::Plan(const Arrangement& start, const Solution& solution) {
    if (solution.kind != SolveKind::Optimal && solution.kind != SolveKind::Near) return;
    Arrangement position = start;
    std::unordered_map<std::string, int> positions;
    positions[keyOf(position)] = 0;
    for (size_t i = 0; i < solution.slides.size(); ++i) {
        if (!applySlide(position, solution.slides[i])) return;
        positions[keyOf(position)] = static_cast<int>(i) + 1;
    }
    if (!position.tilesHome()) return;
    m_slides = solution.slides;
    m_optimal = solution.kind == SolveKind::Optimal;
    m_positions = std::move(positions);
}

std::string Plan::keyOf(const Arrangement& position) {
    // One byte per cell: boards have at most 100 cells, and the blank is -1.
    std::string key;
    key.reserve(static_cast<size_t>(position.cellCount()) + 2);
    key.push_back(static_cast<char>(position.rows()));
    key.push_back(static_cast<char>(position.columns()));
    for (int tile : position.tiles()) key.push_back(static_cast<char>(tile + 1));
    return key;
}

PlanStep Plan::step(const Arrangement& position) const {
    PlanStep answer;
    const auto found = m_positions.find(keyOf(position));
    if (found == m_positions.end()) return answer;
    const int done = found->second;
    answer.onPlan = true;
    answer.remaining = length() - done;
    if (answer.remaining == 0) return answer;
    answer.slide = m_slides[static_cast<size_t>(done)];
    answer.cell = cellOfSlide(position, answer.slide).value_or(-1);
    return answer;
}

}  // namespace game
