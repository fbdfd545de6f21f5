#include "game/placement_planner.h"

#include <algorithm>
#include <cstdlib>

namespace pelm {

namespace {

// The weights of a place's worth.
constexpr double PointWeight = 10.0;  // each point scored
constexpr double BombWeight = 8.0;    // each bomb gained
constexpr double HeightWeight = 1.0;  // each ball left in the well
constexpr double BumpWeight = 1.0;    // each row of difference between two neighbouring columns
constexpr double DangerWeight = 1.5;  // the square of the rows a column stands above DangerHeight
constexpr int32_t DangerHeight = 7;
constexpr double PairWeight = 1.5;            // two of one colour side by side
constexpr double OpenEndWeight = 2.0;         // ... with a free cell the next column can fill to make three
constexpr double OverflowValue = -1e9;        // the game would be over
constexpr double BombCost = 15.0;             // what a bomb kept is worth
constexpr int32_t NearlyFull = RowCount - 4;  // the height from which a bomb is thought of
constexpr int32_t LookAheadPlaces = 10;       // first places weighed again with the next column

constexpr std::array<std::array<int32_t, 2>, 4> Directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool Inside(int32_t x, int32_t y) { return x >= 0 && x < ColCount && y >= 0 && y < RowCount; }

bool Free(const SimulatedWell& well, int32_t x, int32_t y) { return y < 0 || well[x][y] == EmptyCell; }

Column Turned(Column colours, int32_t turns) {
    for (int32_t t = 0; t < turns; ++t) colours = {colours[1], colours[2], colours[0]};
    return colours;
}

// How many distinct turns a column has (one for three of a colour).
int32_t DistinctTurns(const Column& colours) {
    if (Turned(colours, 1) == colours) return 1;
    return 3;
}

int32_t Height(const SimulatedWell& well, int32_t x) { return RowCount - TopRow(well, x); }

// An empty cell that the next column landing in its column covers.
bool Fillable(const SimulatedWell& well, const std::array<int32_t, ColCount>& top, int32_t x, int32_t y) {
    return Inside(x, y) && well[x][y] == EmptyCell && y >= top[x] - 3;
}

double PlaceValue(const SimulatedOutcome& outcome, const SimulatedWell& after) {
    if (outcome.overflow) return OverflowValue;
    return PointWeight * outcome.points + BombWeight * outcome.bombsGained + WellValue(after);
}

// The best worth of any place of `colours` on `well` a column coming in at
// the top reaches; OverflowValue when every one ends the game.
double BestNextValue(const SimulatedWell& well, const Column& colours, bool magic, int32_t ticksBetweenActions) {
    double best = OverflowValue;
    const FallingAt spawn{ColCount / 2, -3, 0};
    const int32_t turnsToTry = DistinctTurns(colours);
    for (int32_t turns = 0; turns < turnsToTry; ++turns) {
        const Column landing = Turned(colours, turns);
        for (int32_t x = 0; x < ColCount; ++x) {
            if (!CanReach(well, spawn, x, turns, ticksBetweenActions)) continue;
            SimulatedWell after = well;
            const SimulatedOutcome outcome = LandColumn(after, x, landing, magic, false);
            best = std::max(best, PlaceValue(outcome, after));
        }
    }
    return best;
}

void SortBest(RankedPlaces& ranked) {
    std::stable_sort(ranked.places.begin(), ranked.places.begin() + ranked.count,
                     [](const Place& a, const Place& b) { return a.value > b.value; });
}

}  // namespace

bool CanReach(const SimulatedWell& well, FallingAt from, int32_t targetX, int32_t turns, int32_t ticksBetweenActions) {
    int32_t x = from.x;
    int32_t y = from.y;
    int32_t phase = from.tickPhase;
    const int32_t step = targetX > x ? 1 : -1;
    const int32_t moves = std::abs(targetX - x);
    const int32_t actions = moves + turns;
    int32_t ticks = 0;
    for (int32_t action = 0; action < actions; ++action) {
        const int32_t slot = action * ticksBetweenActions;
        for (; ticks < slot; ++ticks) {
            ++phase;
            const bool canFall = y < RowCount - 3 && Free(well, x, y + 3);
            if (phase != 4) continue;
            phase = 0;
            if (!canFall) return false;  // it lands before the rest of the steering
            ++y;
        }
        if (action >= moves) continue;  // a turn: always possible
        for (int32_t k = 0; k < 3; ++k)
            if (!Free(well, x + step, y + k)) return false;
        x += step;
    }
    return true;
}

double WellValue(const SimulatedWell& well) {
    std::array<int32_t, ColCount> top{};
    for (int32_t x = 0; x < ColCount; ++x) top[x] = TopRow(well, x);
    double value = 0;
    for (int32_t x = 0; x < ColCount; ++x) {
        const int32_t height = RowCount - top[x];
        value -= HeightWeight * height;
        if (x + 1 < ColCount) value -= BumpWeight * std::abs(top[x] - top[x + 1]);
        const int32_t over = height - DangerHeight;
        // The middle columns hold the way in of every new column.
        const double middle = x >= ColCount / 2 - 2 && x <= ColCount / 2 + 2 ? 2.0 : 1.0;
        if (over > 0) value -= DangerWeight * middle * over * over;
    }
    for (int32_t x = 0; x < ColCount; ++x) {
        for (int32_t y = top[x]; y < RowCount; ++y) {
            const int8_t colour = well[x][y];
            if (colour < 0 || colour >= ColourCount) continue;
            for (const auto& [dx, dy] : Directions) {
                const int32_t nx = x + dx;
                const int32_t ny = y + dy;
                if (!Inside(nx, ny)) continue;
                if (well[nx][ny] == colour) {
                    value += PairWeight;
                    if (Fillable(well, top, x - dx, y - dy)) value += OpenEndWeight;
                    if (Fillable(well, top, x + 2 * dx, y + 2 * dy)) value += OpenEndWeight;
                } else if (Fillable(well, top, nx, ny) && Inside(x + 2 * dx, y + 2 * dy) &&
                           well[x + 2 * dx][y + 2 * dy] == colour) {
                    value += OpenEndWeight;  // one gap of a three, which the next column can fill
                }
            }
        }
    }
    return value;
}

RankedPlaces RankPlaces(const PlayerView& view, int32_t ticksBetweenActions, bool lookAhead) {
    RankedPlaces ranked;
    const SimulatedWell& well = view.well;
    const bool wellHasRuns = HasRuns(well);
    const FallingAt from{view.pieceX, view.pieceY, view.tickPhase};
    const int32_t turnsToTry = DistinctTurns(view.piece);
    std::array<SimulatedWell, MaxPlaces> after{};
    std::array<int32_t, MaxPlaces> points{};
    for (int32_t turns = 0; turns < turnsToTry; ++turns) {
        const Column landing = Turned(view.piece, turns);
        for (int32_t x = 0; x < ColCount; ++x) {
            if (!CanReach(well, from, x, turns, ticksBetweenActions)) continue;
            const int32_t i = ranked.count++;
            after[i] = well;
            const SimulatedOutcome outcome = LandColumn(after[i], x, landing, view.magic, wellHasRuns);
            ranked.places[i] = {
                .x = x, .colours = landing, .value = PlaceValue(outcome, after[i]), .overflow = outcome.overflow};
            points[i] = outcome.points;
        }
    }
    if (!lookAhead || view.nextPiece[0] == EmptyCell) {
        SortBest(ranked);
        return ranked;
    }
    // The best few again, each with the best place of the next column on the well it leaves.
    std::array<int32_t, MaxPlaces> order{};
    for (int32_t i = 0; i < ranked.count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.begin() + ranked.count,
                     [&](int32_t a, int32_t b) { return ranked.places[a].value > ranked.places[b].value; });
    const int32_t weighed = std::min(LookAheadPlaces, ranked.count);
    for (int32_t k = 0; k < weighed; ++k) {
        Place& place = ranked.places[order[k]];
        if (place.overflow) continue;
        const int64_t scoreAfter = view.score + points[order[k]];
        const bool nextMagic = view.score / LevelStep < scoreAfter / LevelStep;
        const double next = BestNextValue(after[order[k]], view.nextPiece, nextMagic, ticksBetweenActions);
        // The place's own points stay; its well's worth gives way to the next column's best.
        const double own = place.value - WellValue(after[order[k]]);
        place.value = next == OverflowValue ? OverflowValue / 2 + own : own + next;
    }
    // The places not weighed again stay below those that were.
    for (int32_t k = weighed; k < ranked.count; ++k) ranked.places[order[k]].value += OverflowValue / 4;
    SortBest(ranked);
    return ranked;
}

std::optional<BombTarget> ChooseBomb(const PlayerView& view) {
    if (view.bombs <= 0) return std::nullopt;
    int32_t highest = 0;
    for (int32_t x = 0; x < ColCount; ++x) highest = std::max(highest, Height(view.well, x));
    if (highest < NearlyFull) return std::nullopt;
    std::optional<BombTarget> best;
    double bestValue = WellValue(view.well) + BombCost;
    for (int32_t x = 0; x < ColCount; ++x) {
        const int32_t top = TopRow(view.well, x);
        for (int32_t y = top; y < std::min(top + 3, RowCount); ++y) {
            SimulatedWell after = view.well;
            const SimulatedOutcome outcome = ThrowBomb(after, x, y);
            const double value = PointWeight * outcome.points + BombWeight * outcome.bombsGained + WellValue(after);
            if (value > bestValue) {
                bestValue = value;
                best = BombTarget{x, y};
            }
        }
    }
    return best;
}

}  // namespace pelm
