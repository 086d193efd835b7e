#pragma once
// A solver's answer for one start position, kept so that hints can follow it: every position the
// answer passes through is remembered, so a player who follows the hints, or undoes back onto the
// way, is still on the plan; anywhere else the plan says so and the caller asks for a new one.
// Pure and cheap: one lookup per question, whatever the length of the plan.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Arrangement.h"
#include "solver/Solver.h"

namespace game {

// Where a position stands on a plan.
struct PlanStep {
    bool onPlan = false;
    int remaining = 0;                  // moves left to the goal along the plan
    Direction slide = Direction::None;  // the next move; None at the goal
    int cell = -1;                      // the cell whose tile that move slides
};

class Plan {
public:
    Plan() = default;
    // Empty unless the solution is a complete answer (Optimal or Near) whose moves are legal
    // from the start and end with every tile home.
    Plan(const Arrangement& start, const Solution& solution);

    bool empty() const { return m_positions.empty(); }
    // No shorter way to the goal exists from any position on the plan.
    bool optimal() const { return m_optimal; }
    int length() const { return static_cast<int>(m_slides.size()); }

    bool contains(const Arrangement& position) const { return step(position).onPlan; }
    PlanStep step(const Arrangement& position) const;

private:
    static std::string keyOf(const Arrangement& position);

    std::vector<Direction> m_slides;
    bool m_optimal = false;
    // Each position's moves done so far; a position passed twice keeps its later place, the
    // nearer to the goal.
    std::unordered_map<std::string, int> m_positions;
};

}  // namespace game
