/*
 * Decides which columns of a parsed table hold the time and the swing, and turns them into seconds
 * with rad/s or radians. guessLayout goes by the headers alone, a column's unit before its name,
 * and records which parts they settled. recordingSignal takes a layout, guessed or chosen, checks
 * it against the table, then moves the chosen columns out and scales them. Positions take a longer
 * path: circleThrough finds a pivot when the layout has none, and anglesAbout turns each point
 * into an angle about it. A refusal comes back as a fault without a signal.
 */
#include "sim/RecordingSignal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace {

// Changes A to Z alone, whatever the locale: the bytes of UTF-8 letters such as ω pass through
// whole, so the searches for them still match.
std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// For headers that name the quantity but not its unit.
RecordingQuantity quantityInName(std::string_view name)
{
    // The name ends where a bracketed unit begins, and the spaces left before it go too: "T (s)"
    // becomes "t", which the exact comparison below needs. Without a bracket find_first_of gives
    // npos and the whole name stays.
    std::string lower = lowerAscii(name.substr(0, name.find_first_of("([")));
    while (!lower.empty() && lower.back() == ' ')
        lower.pop_back();
    // The tests run in order and the first match wins, so a name that starts with "time" is a time
    // even if it also holds "angle".
    if (lower == "t" || lower.starts_with("time") || lower.starts_with("čas") ||
        lower.starts_with("cas"))
        return RecordingQuantity::Time;
    if (contains(lower, "gyro") || contains(lower, "omega") || contains(lower, "ω") ||
        contains(lower, "angular velocity") || contains(lower, "uhlová rýchlosť"))
        return RecordingQuantity::AngularVelocity;
    if (contains(lower, "angle") || contains(lower, "theta") || contains(lower, "θ") ||
        contains(lower, "phi") || contains(lower, "φ") || contains(lower, "uhol"))
        return RecordingQuantity::Angle;
    // A bare letter, or one followed by a space, is required here, so that a longer word which
    // merely starts with x or y is not taken for a position.
    if (lower == "x" || lower == "y" || lower.starts_with("x ") || lower.starts_with("y ") ||
        lower.starts_with("pos"))
        return RecordingQuantity::Position;
    return RecordingQuantity::Unknown;
}

// A recognised unit outranks the name: "x (rad/s)" is an angular velocity, although its name alone
// would make it a position.
RecordingQuantity quantityOfColumn(const RecordingColumn &column)
{
    const RecordingQuantity byUnit = quantityOfUnit(column.unit);
    return byUnit != RecordingQuantity::Unknown ? byUnit : quantityInName(column.name);
}

// Finds "y (px)" by its first letter and "Ball Y" by the space before it. It is asked about
// columns already taken for positions, where so loose a test is enough.
bool isYName(std::string_view name)
{
    const std::string lower = lowerAscii(name);
    return lower.starts_with("y") || contains(lower, " y");
}

RecordingFault fault(std::size_t line, Phrase reason)
{
    return RecordingFault{line, std::move(reason)};
}

// A value as the file writes it, with its own decimal mark.
std::string asInFile(double value, char decimalMark)
{
    // to_chars writes the shortest digits that read back as the same double, at most 24
    // characters, so the buffer holds any value and the result needs no check.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string written(text, end);
    std::replace(written.begin(), written.end(), '.', decimalMark);
    return written;
}

struct Circle {
    double centreX = 0, centreY = 0, radius = 0;
};

// The algebraic least-squares circle (x^2 + y^2 + D x + E y + F = 0), about
// the points' centroid so that pixel coordinates in the thousands keep their
// digits. A swing's arc of a few degrees still fixes it, if less firmly.
std::optional<Circle> circleThrough(const std::vector<double> &x, const std::vector<double> &y)
{
    // Both vectors must be of one length and not empty, since the sums are divided by it;
    // recordingSignal has refused short tables before it calls this.
    const double n = static_cast<double>(x.size());
    double meanX = 0, meanY = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= n;
    meanY /= n;
    // Sums of products about the centroid, with z = u^2 + v^2. The sums of u and of v vanish
    // there, so F separates from D and E, and two equations in two unknowns are left.
    double suu = 0, suv = 0, svv = 0, suz = 0, svz = 0, sz = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double u = x[i] - meanX, v = y[i] - meanY, z = u * u + v * v;
        suu += u * u;
        suv += u * v;
        svv += v * v;
        suz += u * z;
        svz += v * z;
        sz += z;
    }
    const double determinant = suu * svv - suv * suv;
    // The determinant is zero for points on one line and at most suu * svv, so comparing the two
    // makes the limit independent of the unit. Written as a negated "greater", the test also
    // refuses NaN, and points on a level line, where both sides are 0.
    if (!(determinant > 1e-12 * (suu * svv)) || !std::isfinite(determinant))
        return std::nullopt;
    // Cramer's rule for suu D + suv E = -suz and suv D + svv E = -svz; F is minus the mean of z.
    // For (1,0), (-1,0), (0,1) and (0,-1), D = E = 0 and F = -1, which gives the centre (0,0) and
    // the radius 1.
    const double d = -(suz * svv - svz * suv) / determinant;
    const double e = -(svz * suu - suz * suv) / determinant;
    const double f = -sz / n;
    const double centreU = -d / 2, centreV = -e / 2;
    const double radius2 = centreU * centreU + centreV * centreV - f;
    if (!(radius2 > 0) || !std::isfinite(radius2))
        return std::nullopt;
    // The centre was found relative to the centroid, so the means are added back to return it in
    // the columns' own coordinates.
    return Circle{meanX + centreU, meanY + centreV, std::sqrt(radius2)};
}

// Each position as its angle from the bob's mean direction about the pivot;
// the angles go into x's storage. The sign is the side the bob first swings
// to, whichever way the video's y axis points.
double anglesAbout(std::vector<double> &x, const std::vector<double> &y, double pivotX,
                   double pivotY)
{
    // The mean direction is that of the summed unit vectors, not the mean of the angles, which
    // would fail at the jump of atan2: 179° and -179° average to 180° this way, not to 0°. It
    // needs all the points, so it is finished before the second loop overwrites x.
    double sumCos = 0, sumSin = 0, sumRadius = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - pivotX, dy = y[i] - pivotY;
        const double r = std::hypot(dx, dy);
        sumRadius += r;
        // A point exactly on the pivot has no direction and would divide by zero. It is left out
        // of the mean direction but still counts, as 0, in the mean radius.
        if (r > 0) {
            sumCos += dx / r;
            sumSin += dy / r;
        }
    }
    const double mean = std::atan2(sumSin, sumCos);
    // Each x[i] is read before it is replaced and no other element depends on it, so the work can
    // be done in place. The remainder brings the difference within half a turn: a direction of
    // -170° about a mean of 170° gives -340°, which becomes 20°.
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] =
            std::remainder(std::atan2(y[i] - pivotY, x[i] - pivotX) - mean, 2 * std::numbers::pi);
    return sumRadius / static_cast<double>(x.size());
}

} // namespace

LayoutGuess guessLayout(const RecordingTable &table)
{
    LayoutGuess guess;
    RecordingLayout &layout = guess.layout;
    std::vector<RecordingQuantity> quantities;
    for (const RecordingColumn &column : table.columns)
        quantities.push_back(quantityOfColumn(column));

    const auto time = std::find(quantities.begin(), quantities.end(), RecordingQuantity::Time);
    guess.timeColumnNamed = time != quantities.end();
    // Without a named time column the first is proposed; timeColumnNamed stays false, so certain()
    // does too.
    layout.timeColumn = guess.timeColumnNamed ? time - quantities.begin() : 0;
    if (layout.timeColumn < table.columns.size()) {
        const RecordingUnit unit = table.columns[layout.timeColumn].unit;
        guess.timeUnitNamed = quantityOfUnit(unit) == RecordingQuantity::Time;
        layout.timeUnit = guess.timeUnitNamed ? unit : RecordingUnit::Second;
    }

    // The time column is left out even when it was only assumed, so that it cannot be proposed as
    // the signal as well.
    const auto columnsOf = [&](RecordingQuantity quantity) {
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            if (i != layout.timeColumn && quantities[i] == quantity)
                columns.push_back(i);
        }
        return columns;
    };
    // A gyroscope's three components before an angle, an angle before
    // positions: a file with several is most likely read for the first.
    if (auto columns = columnsOf(RecordingQuantity::AngularVelocity); !columns.empty()) {
        columns.resize(std::min<std::size_t>(columns.size(), 3));
        layout.quantity = RecordingQuantity::AngularVelocity;
        layout.signalColumns = columns;
    } else if (auto angle = columnsOf(RecordingQuantity::Angle); !angle.empty()) {
        layout.quantity = RecordingQuantity::Angle;
        layout.signalColumns = {angle.front()};
    } else if (auto positions = columnsOf(RecordingQuantity::Position); positions.size() >= 2) {
        layout.quantity = RecordingQuantity::Position;
        // The y column is looked for by name, as the file may hold y before x. If no name tells,
        // the second position column is y; x is then the first position column that is not y.
        const auto y = std::find_if(positions.begin(), positions.end(),
                                    [&](std::size_t i) { return isYName(table.columns[i].name); });
        const std::size_t yColumn = y != positions.end() ? *y : positions[1];
        const std::size_t xColumn = positions[0] != yColumn ? positions[0] : positions[1];
        layout.signalColumns = {xColumn, yColumn};
    }
    guess.quantityNamed = layout.quantity != RecordingQuantity::Unknown;
    if (!guess.quantityNamed) {
        // With no quantity recognised, the first column beside the time is proposed, and the
        // quantity stays Unknown, which recordingSignal refuses until a choice replaces it.
        for (std::size_t i = 0; i < table.columns.size() && layout.signalColumns.empty(); ++i) {
            if (i != layout.timeColumn)
                layout.signalColumns.push_back(i);
        }
    }
    if (layout.quantity == RecordingQuantity::Position) {
        guess.signalUnitNamed = true;
    } else if (!layout.signalColumns.empty()) {
        // One unit stands for all the signal columns, read from the first of them. It counts as
        // named only if it measures the chosen quantity; otherwise degrees are proposed for an
        // angle and rad/s for the rest.
        const RecordingUnit unit = table.columns[layout.signalColumns.front()].unit;
        guess.signalUnitNamed = guess.quantityNamed && quantityOfUnit(unit) == layout.quantity;
        layout.signalUnit = guess.signalUnitNamed ? unit
                            : layout.quantity == RecordingQuantity::Angle
                                ? RecordingUnit::Degree
                                : RecordingUnit::RadianPerSecond;
    }
    return guess;
}

SignalRead recordingSignal(RecordingTable table, const RecordingLayout &layout)
{
    // Both counts are taken before any column is moved out of the table, because a moved column no
    // longer tells its length.
    const std::size_t columnCount = table.columns.size();
    const std::size_t rows = table.rowCount();
    // Sorted together with the time column, so that the last index alone shows whether all are in
    // range, and equal neighbours show a column chosen twice. A column chosen twice would be moved
    // out at its first use and missing at its second.
    std::vector<std::size_t> used = layout.signalColumns;
    used.push_back(layout.timeColumn);
    std::sort(used.begin(), used.end());
    // Here 0 means no fixed number: a gyroscope may have one to three components.
    const std::size_t needed = layout.quantity == RecordingQuantity::Position ? 2
                               : layout.quantity == RecordingQuantity::Angle  ? 1
                                                                              : 0;
    const bool layoutFits =
        layout.quantity != RecordingQuantity::Unknown &&
        layout.quantity != RecordingQuantity::Time && !layout.signalColumns.empty() &&
        (needed == 0 ? layout.signalColumns.size() <= 3 : layout.signalColumns.size() == needed) &&
        used.back() < columnCount && std::adjacent_find(used.begin(), used.end()) == used.end() &&
        quantityOfUnit(layout.timeUnit) == RecordingQuantity::Time &&
        (layout.quantity == RecordingQuantity::Position ||
         quantityOfUnit(layout.signalUnit) == layout.quantity);
    if (!layoutFits)
        return {std::nullopt,
                fault(0, {SIM_TEXT("RecordingSignal",
                                   "nie je určené, ktorý stĺpec je čas a ktorý kmity")})};
    if (rows < MinRecordingRows)
        //: %1: the rows of numbers in the file; %2: the fewest the program analyses.
        return {std::nullopt,
                fault(table.lineOfRow(rows == 0 ? 0 : rows - 1),
                      {SIM_TEXT("RecordingSignal", "riadkov čísel v zázname: %1, treba aspoň %2"),
                       {std::to_string(rows), std::to_string(MinRecordingRows)}})};

    RecordingSignal signal;
    signal.firstRowLine = table.firstRowLine;
    signal.timesS = std::move(table.columns[layout.timeColumn].values);
    for (std::size_t i = 1; i < rows; ++i) {
        // Equal times are refused as well as falling ones. The check comes before the scaling, so
        // that the message shows the times in the file's own unit.
        if (!(signal.timesS[i] > signal.timesS[i - 1]))
            //: %1: the time on this row; %2: the time on the row above, both as the file has them.
            return {std::nullopt, fault(table.lineOfRow(i),
                                        {SIM_TEXT("RecordingSignal",
                                                  "čas %1 nie je neskôr ako %2 na riadku vyššie"),
                                         {asInFile(signal.timesS[i], table.decimalMark),
                                          asInFile(signal.timesS[i - 1], table.decimalMark)}})};
    }
    const double timeScale = unitInBaseUnits(layout.timeUnit);
    if (timeScale != 1) {
        for (double &t : signal.timesS)
            t *= timeScale;
    }

    // Positions are not scaled: an angle depends on ratios of lengths alone, so x, y and the pivot
    // need only share a unit. The pivot and the radius are reported in that unit.
    if (layout.quantity == RecordingQuantity::Position) {
        std::vector<double> x = std::move(table.columns[layout.signalColumns[0]].values);
        const std::vector<double> y = std::move(table.columns[layout.signalColumns[1]].values);
        std::optional<std::array<double, 2>> pivot = layout.pivot;
        if (!pivot) {
            const std::optional<Circle> circle = circleThrough(x, y);
            if (!circle)
                return {std::nullopt,
                        fault(0, {SIM_TEXT("RecordingSignal",
                                           "z polôh sa nedá určiť bod závesu: neležia na "
                                           "oblúku; zadaj ho")})};
            pivot = std::array{circle->centreX, circle->centreY};
        }
        signal.pivot = pivot;
        // x goes in as coordinates and comes out as angles, which then become the signal's single
        // component.
        signal.radius = anglesAbout(x, y, (*pivot)[0], (*pivot)[1]);
        signal.quantity = RecordingQuantity::Angle;
        signal.components.push_back(std::move(x));
        return {std::move(signal), std::nullopt};
    }

    signal.quantity = layout.quantity;
    const double scale = unitInBaseUnits(layout.signalUnit);
    for (const std::size_t column : layout.signalColumns) {
        std::vector<double> values = std::move(table.columns[column].values);
        if (scale != 1) {
            for (double &value : values)
                value *= scale;
        }
        signal.components.push_back(std::move(values));
    }
    return {std::move(signal), std::nullopt};
}
