#pragma once

namespace Synth {

/// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    struct Bands {
        double low;
        double band;
        double high;
    };

    /// The flattest response: no peak at the cut-off.
    static constexpr double FLAT = 0.7071;

    Bands Step(double input, double cutoff, double resonance = FLAT);

private:
    double bandState = 0;
    double lowState = 0;
};

} // namespace Synth
