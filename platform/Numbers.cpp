#include "platform/Numbers.h"

#include <algorithm>
#include <climits>

namespace platform {

bool parseLeadingInt(const QString& text, int& value) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i >= text.size() || text[i] < u'0' || text[i] > u'9') return false;
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        number = std::min(number * 10 + (text[i].unicode() - u'0'), kLimit);
    }
    if (negative) number = -number;
    value = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
    return true;
}

QString formatElapsed(unsigned seconds) {
    return QString::asprintf("%2u:%02u:%02u", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

}  // namespace platform
