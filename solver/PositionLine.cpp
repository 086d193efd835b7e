#include "solver/PositionLine.h"

#include <charconv>
#include <vector>

#include "solver/SlidingBoard.h"

namespace game {

namespace {

ParsedPosition failure(std::string text) {
    ParsedPosition parsed;
    parsed.error = std::move(text);
    return parsed;
}

}  // namespace

bool readPositionLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* const buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        const int byte = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (byte == std::char_traits<char>::eof()) {
            if (!any) in.setstate(std::ios::eofbit | std::ios::failbit);
            return any;
        }
        any = true;
        if (byte == '\n') return true;
        if (line.size() <= kMaxLineBytes) line.push_back(static_cast<char>(byte));
    }
}

std::string printableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        }
    }
    return text;
}

ParsedPosition parsePositionLine(std::string_view line) {
    if (line.size() > kMaxLineBytes)
        return failure("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
    std::vector<int> numbers;
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        const std::string_view word = line.substr(at, end - at);
        int value = 0;
        const auto [rest, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || rest != word.data() + word.size()) {
            return failure("not a number: " + printableText(word.substr(0, 20)));
        }
        numbers.push_back(value);
        at = end;
    }
    if (numbers.size() < 2) return failure("expected rows, columns and tiles");
    const int rows = numbers[0], columns = numbers[1];
    if (rows < kMinLineSide || rows > kMaxLineSide || columns < kMinLineSide ||
        columns > kMaxLineSide) {
        return failure("size " + std::to_string(rows) + " x " + std::to_string(columns) +
                       " is outside 2-10 x 2-10");
    }
    const int cells = rows * columns;
    const int given = static_cast<int>(numbers.size()) - 2;
    if (given != cells) {
        return failure("expected " + std::to_string(cells) + " tiles, found " +
                       std::to_string(given));
    }
    std::vector<int> tiles;
    std::vector<bool> seen(static_cast<size_t>(cells), false);
    for (int i = 0; i < cells; ++i) {
        const int written = numbers[static_cast<size_t>(i) + 2];
        if (written < 0 || written >= cells) {
            return failure("tile " + std::to_string(written) + " is outside 0-" +
                           std::to_string(cells - 1));
        }
        if (seen[static_cast<size_t>(written)]) {
            return failure("tile " + std::to_string(written) + " appears twice");
        }
        seen[static_cast<size_t>(written)] = true;
        tiles.push_back(written == 0 ? kBlank : written - 1);
    }
    ParsedPosition parsed;
    parsed.arrangement = Arrangement::fromTiles(rows, columns, std::move(tiles));
    return parsed;
}

std::string formatAnswer(const Solution& solution, long long microseconds) {
    std::string kind;
    switch (solution.kind) {
        case SolveKind::Optimal:
            kind = "optimal";
            break;
        case SolveKind::Near:
            kind = "near";
            break;
        case SolveKind::Unsolvable:
            kind = "unsolvable";
            break;
        case SolveKind::Cancelled:
            kind = "cancelled";
            break;
    }
    std::string text =
        kind + " " + std::to_string(solution.slides.size()) + " " + std::to_string(microseconds);
    if (!solution.slides.empty()) {
        text += ' ';
        text += slideWord(solution.slides);
    }
    return text;
}

}  // namespace game
