// Arc-length walks of Bezier segments, and the tables that keep them: the walk Length and
// ParameterAt share, its steps kept per segment and found again by coordinates.
#include "ArcTable.h"

#include "BezierPath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace graphics {

namespace {

// The arc-length walk accepts chords up to kMaxChord and doubles its step below kGrowChord.
constexpr float kMaxChord = 0.5f;
constexpr float kGrowChord = 0.25f;

// A walk visits roughly eight points per unit of length, so this bound only cuts short
// segments longer than about half a million units; it keeps absurd coordinates from a file
// from walking for minutes.
constexpr int kMaxWalkVisits = 1 << 22;

float Distance(const Vec2& a, const Vec2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

enum class Visit { Rejected, Accepted, Finished };

// The walk's chord limits as squares: the root is monotone, so a chord exceeds kMaxChord
// exactly when its square exceeds MaxSquare(), and is below kGrowChord exactly when its square
// is below GrowSquare(). The walk decides before the root is taken. Both searches start at
// limit * limit and step towards the limit, so they need a limit below 1.
float LargestSquareWithRootAtMost(float limit) {
    float s = limit * limit;
    while (std::sqrt(s) > limit)
        s = std::nextafter(s, 0.0f);
    while (std::sqrt(std::nextafter(s, limit)) <= limit)
        s = std::nextafter(s, limit);
    return s;
}

float SmallestSquareWithRootAtLeast(float limit) {
    float s = limit * limit;
    while (std::sqrt(s) < limit)
        s = std::nextafter(s, limit);
    while (std::sqrt(std::nextafter(s, 0.0f)) >= limit)
        s = std::nextafter(s, 0.0f);
    return s;
}

// Found on first use, so that no walk can run before them (a path measured while other files'
// statics are set up).
float MaxSquare() {
    static const float square = LargestSquareWithRootAtMost(kMaxChord);
    return square;
}

float GrowSquare() {
    static const float square = SmallestSquareWithRootAtLeast(kGrowChord);
    return square;
}

// The adaptive walk along one segment shared by Length and ParameterAt.
class ArcWalk {
public:
    explicit ArcWalk(const BezierSegment& segment)
        : p0(Pair(segment.start->x, segment.start->y)),
          p1(Pair(segment.control1.x, segment.control1.y)),
          p2(Pair(segment.control2.x, segment.control2.y)),
          p3(Pair(segment.end->x, segment.end->y)), maxSquare(MaxSquare()),
          growSquare(GrowSquare()), previous(At(0.0f)) {}

    float Parameter() const { return t; }
    Vec2 Previous() const { return {previous[0], previous[1]}; }

    // Looks at the point at the current parameter and rejects it (halving the step) or
    // accepts it (setting `chord`). Finished when floats can no longer place a shorter
    // chord between the last accepted point and this one, or the visit bound is spent.
    Visit Look(float& chord) {
        if (++visits > kMaxWalkVisits)
            return Visit::Finished;
        Lanes p = At(t);
        Lanes d = p - previous;
        Lanes squares = d * d;
        float square = squares[0] + squares[1];
        if (square > maxSquare)
            return Reject();
        if (square < growSquare)
            step = 2.0f * step;
        previous = p;
        accepted = t;
        chord = std::sqrt(square);
        return Visit::Accepted;
    }

    void Advance() { t += step; }

private:
    // x and y side by side: each lane does PointAt's float operations in its order, so the
    // results are PointAt's bit for bit, in half the instructions.
    using Lanes = float __attribute__((vector_size(16)));

    static Lanes Pair(float x, float y) { return Lanes{x, y, 0.0f, 0.0f}; }

    // PointAt on the walk's own copy of the coordinates, term for term.
    Lanes At(float t) const {
        float u = 1.0f - t;
        float b0 = u * u * u;
        float b1 = 3.0f * u * u * t;
        float b2 = 3.0f * u * t * t;
        float b3 = t * t * t;
        return b0 * p0 + b1 * p1 + b2 * p2 + b3 * p3;
    }

    Visit Reject() {
        float back = t - step;
        float half = step / 2.0f;
        float retry = back + half;
        if (!(half > 0.0f && accepted < retry && retry < t))
            return Visit::Finished;
        t = back;
        step = half;
        return Visit::Rejected;
    }

    const Lanes p0, p1, p2, p3;
    const float maxSquare, growSquare;
    Lanes previous;
    float t = 0.01f;
    float step = 0.01f;
    float accepted = 0.0f;
    int visits = 0;
};

// Tables of longer walks are not kept: a segment of some hundred thousand units would hold
// megabytes for one lookup.
constexpr std::size_t kMaxTableSteps = 1 << 16;

// Walks the segment as Length does; null when the walk is too long to keep.
std::shared_ptr<const ArcTable> WalkSegment(const BezierSegment& segment) {
    // Steps collect in a per-thread buffer, then are copied once at their size.
    thread_local std::unique_ptr<ArcTable::Step[]> buffer;
    if (!buffer)
        buffer = std::make_unique<ArcTable::Step[]>(kMaxTableSteps);
    ArcTable::Step* const steps = buffer.get();
    std::size_t count = 0;
    auto table = std::make_shared<ArcTable>();
    ArcTable::CoordinatesOf(segment, table->coordinates);
    ArcWalk walk(segment);
    float sum = 0.0f;
    float chord = 0.0f;
    for (;;) {
        Visit v = walk.Look(chord);
        if (v == Visit::Finished)
            break; // a lookup past the sums gives 1, the rest being one chord
        if (v == Visit::Accepted) {
            sum += chord;
            if (count == kMaxTableSteps)
                return nullptr;
            steps[count++] = {sum, walk.Parameter()};
        }
        walk.Advance();
        if (walk.Parameter() >= 1.0f) {
            table->endT = walk.Parameter();
            break;
        }
    }
    table->length = sum + Distance(BezierPath::PointAt(segment, 1.0f), walk.Previous());
    table->ordered = !std::isnan(sum); // chords are never negative, so only NaN breaks order
    table->steps.assign(steps, steps + count);
    return table;
}

// Recent walks by their coordinates, one table per slot. The same segments recur across paths
// that are not clones of each other: both profiles of a blade, and the pieces that splitting a
// level's curve at the walk's own parameters gives stem after stem. Per thread, so growing on
// several threads shares nothing; what it holds only saves time, never changes a result.
// Only short walks are kept, so the cache stays within about 130 MB a thread: a long segment's
// walk lives with the paths that hold it.
class RecentWalks {
public:
    std::shared_ptr<const ArcTable>& SlotFor(const float (&coordinates)[8]) {
        std::uint32_t bits[8];
        std::memcpy(bits, coordinates, sizeof bits);
        std::uint64_t h = 14695981039346656037ull;
        for (std::uint32_t b : bits)
            h = (h ^ b) * 1099511628211ull;
        return slots[(h ^ (h >> 29)) % kSlots];
    }

private:
    static constexpr std::size_t kSlots = 1021;
    std::shared_ptr<const ArcTable> slots[kSlots];
};

constexpr std::size_t kMaxRecentSteps = 16384;

thread_local RecentWalks recentWalks;

// The segment's walk table: its own while it matches, else a recent equal walk, else a new one.
const ArcTable* TableOf(BezierSegment& segment) {
    if (segment.walk && segment.walk->WalkedOn(segment))
        return segment.walk.get();
    float coordinates[8];
    ArcTable::CoordinatesOf(segment, coordinates);
    std::shared_ptr<const ArcTable>& recent = recentWalks.SlotFor(coordinates);
    if (!recent || !recent->WalkedOn(segment)) {
        std::shared_ptr<const ArcTable> walked = WalkSegment(segment);
        if (walked && walked->steps.size() <= kMaxRecentSteps)
            recent = walked;
        segment.walk = std::move(walked);
        return segment.walk.get();
    }
    segment.walk = recent;
    return segment.walk.get();
}

float MeasureSegment(BezierSegment& segment) {
    if (const ArcTable* table = TableOf(segment))
        return table->length;
    ArcWalk walk(segment);
    float length = 0.0f;
    float chord = 0.0f;
    while (walk.Parameter() < 1.0f) {
        Visit v = walk.Look(chord);
        if (v == Visit::Finished)
            break;
        if (v == Visit::Accepted)
            length += chord;
        walk.Advance();
    }
    return length + Distance(BezierPath::PointAt(segment, 1.0f), walk.Previous());
}

// The first accepted parameter whose running sum exceeds `local`, as the walk returns it.
float LookUp(const ArcTable& table, float local) {
    auto beyond = [local](const ArcTable::Step& s) { return s.sum > local; };
    const auto& steps = table.steps;
    auto it = table.ordered
                  ? std::partition_point(steps.begin(), steps.end(),
                                         [&](const ArcTable::Step& s) { return !beyond(s); })
                  : std::find_if(steps.begin(), steps.end(), beyond);
    return it != steps.end() ? it->t : table.endT;
}

// The walk itself, for segments without a table.
float WalkTo(const BezierSegment& segment, float local) {
    ArcWalk walk(segment);
    float sum = 0.0f;
    float chord = 0.0f;
    for (;;) {
        Visit v = walk.Look(chord);
        if (v == Visit::Finished)
            return 1.0f; // the rest is one chord to the end, as Length counts it
        if (v == Visit::Accepted) {
            sum += chord;
            if (sum > local)
                return walk.Parameter();
        }
        walk.Advance();
        if (walk.Parameter() >= 1.0f)
            return walk.Parameter();
    }
}

} // namespace

void ArcTable::CoordinatesOf(const BezierSegment& s, float (&out)[8]) {
    const float values[8] = {s.start->x,    s.start->y,    s.control1.x, s.control1.y,
                             s.control2.x, s.control2.y, s.end->x,     s.end->y};
    std::memcpy(out, values, sizeof out);
}

bool ArcTable::WalkedOn(const BezierSegment& segment) const {
    float now[8];
    CoordinatesOf(segment, now);
    return std::memcmp(now, coordinates, sizeof now) == 0; // bit for bit: -0 and NaN included
}

float ArcTable::Measure(BezierSegment& segment) {
    return MeasureSegment(segment);
}

float ArcTable::ParameterAt(const BezierSegment& segment, float local) {
    if (segment.walk && segment.walk->WalkedOn(segment))
        return LookUp(*segment.walk, local);
    return WalkTo(segment, local);
}

} // namespace graphics
