// A long stress run of the insertion, outside the test suite: many seeded
// point sets of many shapes, with and without the frame, in several orders,
// each checked by the whole-diagram validator after every insertion (or
// every few insertions for large sets), and the whole set built at once
// compared with it. Prints the counts of what ran and
// the first fault of each failing set, and exits non-zero on any fault.
//
//   stress_insertion [SETS_PER_FAMILY] [FIRST_SEED]
#include "DiagramCompare.h"
#include "DiagramValidator.h"
#include "Messages.h"
#include "TestPoints.h"
#include "UVoronoi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Counts warnings so a run can treat any warning as a fault, and ignores information messages.
class TCountingMessages final : public TMessages {
public:
    void Warning(const std::string&) override { ++Warnings; }
    void Information(const std::string&) override {}
    int Warnings = 0;
};

// Returns up to Count distinct points in the box [X0, X0+W) by [Y0, Y0+H), drawn until enough are
// found.
TPoints RandomInBox(std::mt19937_64& Random, int Count, std::int64_t X0, std::int64_t Y0, std::int64_t W,
                    std::int64_t H)
{
    std::set<TIntPoint> Seen;
    TPoints Points;
    std::uniform_int_distribution<std::int64_t> Dx(0, W - 1), Dy(0, H - 1);
    const std::int64_t Room = W * H;
    // Room stops the loop once every cell of the box is used, so a Count above W*H cannot loop
    // forever; a 12 by 12 box has 144 cells.
    while (static_cast<int>(Points.size()) < Count && static_cast<std::int64_t>(Points.size()) < Room) {
        const TIntPoint P{X0 + Dx(Random), Y0 + Dy(Random)};
        if (Seen.insert(P).second) Points.push_back(P);
    }
    return Points;
}

// A named point generator, and whether the frame goes in before its points.
struct TFamily {
    std::string Name;
    bool Frame;
    std::function<TPoints(std::mt19937_64&)> Make;
};

// Every family appears twice, once without the frame and once with it, its name prefixed by
// "frame+".
std::vector<TFamily> Families()
{
    std::vector<TFamily> F;
    // Draws from the inclusive range [Low, High].
    auto Count = [](std::mt19937_64& R, int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(R);
    };
    for (bool Frame : {false, true}) {
        const std::string Tag = Frame ? "frame+" : "";
        F.push_back({Tag + "box40", Frame, [=](auto& R) { return RandomInBox(R, Count(R, 3, 200), 0, 0, 40, 40); }});
        F.push_back({Tag + "box784", Frame, [=](auto& R) { return RandomInBox(R, Count(R, 3, 300), 0, 0, 784, 484); }});
        F.push_back({Tag + "box4000", Frame, [=](auto& R) { return RandomInBox(R, Count(R, 3, 300), 0, 0, 4000, 4000); }});
        F.push_back({Tag + "box12", Frame, [=](auto& R) { return RandomInBox(R, Count(R, 3, 60), 0, 0, 12, 12); }});
        F.push_back({Tag + "sortedx784", Frame, [=](auto& R) {
                         TPoints P = RandomInBox(R, Count(R, 3, 300), 0, 0, 784, 484);
                         std::sort(P.begin(), P.end());
                         return P;
                     }});
        F.push_back({Tag + "sortedx40", Frame, [=](auto& R) {
                         TPoints P = RandomInBox(R, Count(R, 3, 200), 0, 0, 40, 40);
                         std::sort(P.begin(), P.end());
                         return P;
                     }});
        F.push_back({Tag + "row+1", Frame, [=](auto& R) {
                         const int N = Count(R, 1, 30);
                         std::int64_t Dx = Count(R, -5, 5), Dy = Count(R, -5, 5);
                         // A zero step would put every point on one spot, so it becomes a step of
                         // one along x.
                         if (Dx == 0 && Dy == 0) Dx = 1;
                         TPoints P;
                         for (int I = 0; I < N; ++I) P.emplace_back(400 + I * Dx, 240 + I * Dy);
                         std::shuffle(P.begin(), P.end(), R);
                         // One extra point within 50 units of the row's first point goes last, so
                         // the set is not wholly collinear.
                         P.emplace_back(400 + Count(R, -50, 50), 240 + Count(R, -50, 50));
                         P.erase(std::unique(P.begin(), P.end()), P.end());
                         // Without this shuffle the extra point is inserted after the whole row;
                         // with it, it may come earlier.
                         if (Count(R, 0, 1)) std::shuffle(P.begin(), P.end(), R);
                         return P;
                     }});
        F.push_back({Tag + "far", Frame, [=](auto& R) {
                         TPoints P = RandomInBox(R, Count(R, 1, 30), 0, 0, 784, 484);
                         // The largest 32-bit signed value, so the draws below span the full
                         // signed 32-bit range.
                         const std::int64_t Big = 2147483647;
                         std::uniform_int_distribution<std::int64_t> Any(-Big - 1, Big);
                         for (int I = Count(R, 1, 6); I > 0; --I) P.emplace_back(Any(R), Any(R));
                         for (int I = Count(R, 0, 3); I > 0; --I)
                             P.emplace_back(Count(R, 0, 1) ? Big : -Big - 1, Count(R, 0, 1) ? Big : -Big - 1);
                         for (int I = Count(R, 0, 3); I > 0; --I)
                             P.emplace_back(Count(R, -1, 1) * 100000, Count(R, -1, 1) * 100000);
                         std::shuffle(P.begin(), P.end(), R);
                         return P;
                     }});
        F.push_back({Tag + "nearframesides", Frame, [=](auto& R) {
                         // Within 30 units inside the frame's three sides.
                         TPoints P;
                         const double Ax = 5000, Ay = 26213, Bx = -23371, By = -15607, Cx = 23371, Cy = -15607;
                         const double Sides[3][4] = {{Ax, Ay, Bx, By}, {Bx, By, Cx, Cy}, {Cx, Cy, Ax, Ay}};
                         std::uniform_real_distribution<double> T(0.0, 1.0);
                         for (int I = Count(R, 1, 40); I > 0; --I) {
                             const auto& S = Sides[Count(R, 0, 2)];
                             const double t = T(R);
                             // A point at fraction t along the chosen side.
                             const double X = S[0] + t * (S[2] - S[0]), Y = S[1] + t * (S[3] - S[1]);
                             // Inward towards the centroid.
                             const double Gx = (Ax + Bx + Cx) / 3, Gy = (Ay + By + Cy) / 3;
                             const double L = std::hypot(Gx - X, Gy - Y);
                             const double D = T(R) * 30;
                             // The side point is moved D units, up to 30, towards the centroid,
                             // then rounded to whole coordinates.
                             P.emplace_back(std::llround(X + (Gx - X) / L * D), std::llround(Y + (Gy - Y) / L * D));
                         }
                         // Sorting first lets unique remove every duplicate made by rounding, and
                         // the shuffle then sets the insertion order.
                         std::sort(P.begin(), P.end());
                         P.erase(std::unique(P.begin(), P.end()), P.end());
                         std::shuffle(P.begin(), P.end(), R);
                         return P;
                     }});
        F.push_back({Tag + "spreadpairs", Frame, [=](auto& R) {
                         std::uniform_int_distribution<std::int64_t> Any(-2000000000, 2000000000);
                         TPoints P;
                         // Two to five points spread over a large square centred on the origin.
                         for (int I = Count(R, 2, 5); I > 0; --I) P.emplace_back(Any(R), Any(R));
                         return P;
                     }});
        F.push_back({Tag + "parabola", Frame, [=](auto& R) {
                         TPoints P;
                         const int N = Count(R, 3, 60);
                         // Points on the convex curve y = x*x/400, in increasing x unless shuffled
                         // below.
                         for (int I = 0; I < N; ++I) P.emplace_back(20 * I, std::int64_t(I) * I);
                         if (Count(R, 0, 1)) std::shuffle(P.begin(), P.end(), R);
                         return P;
                     }});
        F.push_back({Tag + "spiral", Frame, [=](auto& R) {
                         TPoints P;
                         const int N = Count(R, 3, 120);
                         // The angle step is one of 0.3 to 0.8 radians.
                         const double Step = 0.3 + 0.1 * Count(R, 0, 5);
                         for (int I = 0; I < N; ++I) {
                             const double A = Step * I, Rad = 3.0 * I + 1;
                             P.emplace_back(std::llround(400 + Rad * std::cos(A)), std::llround(240 + Rad * std::sin(A)));
                         }
                         std::sort(P.begin(), P.end());
                         // Rounding can put two turns of the spiral on one point, and sorting
                         // first lets unique remove every such duplicate.
                         P.erase(std::unique(P.begin(), P.end()), P.end());
                         // Outward order, as drawn.
                         std::sort(P.begin(), P.end(), [](const auto& A, const auto& B) {
                             return std::hypot(A.X - 400.0, A.Y - 240.0) < std::hypot(B.X - 400.0, B.Y - 240.0);
                         });
                         return P;
                     }});
    }
    return F;
}

} // namespace

int main(int Argc, char** Argv)
{
    // Defaults to 200 sets per family, starting from seed 1.
    const int SetsPerFamily = Argc > 1 ? std::atoi(Argv[1]) : 200;
    const unsigned long FirstSeed = Argc > 2 ? std::strtoul(Argv[2], nullptr, 10) : 1;
    std::map<std::string, std::pair<int, int>> Tally; // family -> (sets, faulty)
    long Insertions = 0;
    long Validations = 0;
    int Faulty = 0;
    for (const TFamily& Family : Families()) {
        for (int Set = 0; Set < SetsPerFamily; ++Set) {
            const unsigned long Seed = FirstSeed + Set;
            // The set's seed is mixed with a hash of the family name so that families with the
            // same seed draw different sets; std::hash values depend on the standard library in
            // use.
            std::mt19937_64 Random(Seed * 1000003 + std::hash<std::string>{}(Family.Name));
            const TPoints Points = Family.Make(Random);
            TCountingMessages Messages;
            TVoronoiDiagram Diagram(&Messages);
            if (Family.Frame) InsertFrame(Diagram);
            // Tolerances of the validator: 1e-6 absolute and 1e-9 relative, with the exact checks
            // on.
            TValidation Options;
            Options.Absolute = 1e-6;
            Options.Relative = 1e-9;
            Options.Exact = true;
            std::string Fault;
            // Sets of over 100 points are checked after every seventh insertion and after the
            // last; with 150 points the checks follow points 0, 7, ..., 147 and 149.
            const std::size_t Every = Points.size() > 100 ? 7 : 1;
            // Insertion stops at the first fault, so later points of that set are not inserted.
            for (std::size_t I = 0; I < Points.size() && Fault.empty(); ++I) {
                AddAndInsert(Diagram, Points[I].X, Points[I].Y);
                ++Insertions;
                if (I % Every == 0 || I + 1 == Points.size()) {
                    ++Validations;
                    Fault = DiagramFaults(Diagram, Options);
                    // Warnings add up over the whole set, so a warning from any earlier insertion
                    // fails the next check.
                    if (Fault.empty() && Messages.Warnings > 0) Fault = "warning shown\n";
                    if (!Fault.empty())
                        Fault = "after point " + std::to_string(I) + " (" + std::to_string(Points[I].X) + ", " +
                                std::to_string(Points[I].Y) + "): " + Fault;
                }
            }
            if (Fault.empty()) {
                // The frame points go first, then Points, so the one-shot build takes the same
                // points in the same order as the incremental run.
                std::vector<TPointRecord> Whole;
                if (Family.Frame)
                    for (const auto& [X, Y] : FramePoints()) Whole.push_back({X, Y});
                for (const auto& [X, Y] : Points) Whole.push_back({X, Y});
                TVoronoiDiagram AtOnce;
                AtOnce.InsertPoints(Whole);
                // The incremental diagram is passed as the expected one and the one-shot build as
                // the actual one.
                const std::string Difference = DiagramDifference(Diagram, AtOnce);
                if (!Difference.empty()) Fault = "built at once: " + Difference;
            }
            auto& [Sets, Bad] = Tally[Family.Name];
            ++Sets;
            if (!Fault.empty()) {
                ++Bad;
                ++Faulty;
                // Only the first three failing sets of each family are printed, each fault text
                // cut to 600 characters.
                if (Bad <= 3) {
                    std::printf("FAULT %s seed %lu, %zu points:", Family.Name.c_str(), Seed, Points.size());
                    for (const auto& [X, Y] : Points) std::printf(" (%lld, %lld)", (long long)X, (long long)Y);
                    std::printf("\n  %s", Fault.substr(0, 600).c_str());
                }
            }
        }
    }
    for (const auto& [Name, Counts] : Tally) std::printf("%-22s %6d sets, %d faulty\n", Name.c_str(), Counts.first, Counts.second);
    std::printf("insertions %ld, validations %ld, faulty sets %d\n", Insertions, Validations, Faulty);
    // The exit status is non-zero when any set failed.
    return Faulty == 0 ? 0 : 1;
}
