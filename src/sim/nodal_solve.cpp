/*
 * Computes node potentials from current balance. Solve_Potentials turns the resistors into
 * neighbour lists of conductances, walks outward from the held nodes to find those with a
 * potential to work out, writes one equation for each and passes the system to Solve. Nodes the
 * walk never reaches stay without a value and get no equation, which keeps a floating part out of
 * the matrix.
 */
#include "sim/nodal_solve.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace veltro {

namespace {

using Matrix = std::vector<std::vector<double>>;

// Gaussian elimination with partial pivoting; the system is a conductance
// matrix whose every unknown reaches a held node, so it is never singular.
std::vector<double> Solve(Matrix m, std::vector<double> rhs) {
    const std::size_t n = rhs.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        const double p = m[col][col];
        if (p == 0) continue;
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = m[r][col] / p;
            if (f == 0) continue;
            for (std::size_t k = col; k < n; ++k)
                m[r][k] -= f * m[col][k];
            rhs[r] -= f * rhs[col];
        }
    }
    std::vector<double> x(n, 0);
    // Back substitution runs from the last row up, as row i needs every x after it.
    for (std::size_t i = n; i-- > 0;) {
        double sum = rhs[i];
        for (std::size_t k = i + 1; k < n; ++k)
            sum -= m[i][k] * x[k];
        x[i] = m[i][i] == 0 ? 0 : sum / m[i][i];
    }
    return x;
}

} // namespace

std::vector<std::optional<double>> Solve_Potentials(int nodes, const std::vector<Resistor>& parts,
                                                    const std::vector<std::optional<double>>& held,
                                                    const std::vector<double>& fed) {
    const auto n = static_cast<std::size_t>(nodes);
    std::vector<std::vector<std::pair<int, double>>> next(n);
    for (const Resistor& r : parts) {
        // Equal ends carry no current, and 0 ohms would divide by zero below.
        if (r.a == r.b || r.ohms <= 0) continue;
        next[static_cast<std::size_t>(r.a)].push_back({r.b, 1 / r.ohms});
        next[static_cast<std::size_t>(r.b)].push_back({r.a, 1 / r.ohms});
    }
    auto held_at = [&](std::size_t i) { return i < held.size() ? held[i] : std::nullopt; };
    // The nodes a held node reaches through resistors; the rest float.
    std::vector<std::optional<double>> v(n);
    std::vector<int> unknown(n, -1);
    std::vector<std::size_t> order, queue;
    for (std::size_t i = 0; i < n; ++i)
        if (held_at(i)) {
            v[i] = held_at(i);
            queue.push_back(i);
        }
    std::vector<bool> seen(n, false);
    for (std::size_t i : queue)
        seen[i] = true;
    // Goes by index because the queue grows during the walk, which would invalidate iterators.
    for (std::size_t q = 0; q < queue.size(); ++q)
        for (auto [to, g] : next[queue[q]]) {
            const auto t = static_cast<std::size_t>(to);
            if (seen[t]) continue;
            seen[t] = true;
            queue.push_back(t);
            unknown[t] = static_cast<int>(order.size());
            order.push_back(t);
        }
    const std::size_t m = order.size();
    Matrix a(m, std::vector<double>(m, 0));
    std::vector<double> rhs(m, 0);
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t i = order[r];
        // Current fed into a held or floating node has no equation to enter and is left out.
        if (i < fed.size()) rhs[r] += fed[i];
        for (auto [to, g] : next[i]) {
            a[r][r] += g;
            // Every neighbour of a reached node was reached too, so one without an unknown is held
            // and v has its value. A net joined to 230 V through 1000 Ω and to 0 V through 600 Ω
            // gets a diagonal of 1/1000 + 1/600 and a right side of 0.23, which gives 86.25 V.
            const int u = unknown[static_cast<std::size_t>(to)];
            if (u >= 0)
                a[r][static_cast<std::size_t>(u)] -= g;
            else
                rhs[r] += g * *v[static_cast<std::size_t>(to)];
        }
    }
    const std::vector<double> x = Solve(std::move(a), std::move(rhs));
    for (std::size_t r = 0; r < m; ++r)
        v[order[r]] = x[r];
    return v;
}

} // namespace veltro
