#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace scrap {

/// Loudness as broadcasters measure it (ITU-R BS.1770: K-weighting, 400 ms blocks, gates), of mono sound at 44.1 kHz,
/// in LUFS. `throughPhone` first cuts what lies below 400 Hz, as a phone's own small speaker does.
class Loudness {
public:
    static constexpr double rate = 44100;

    explicit Loudness(bool throughPhone = false) {
        filters.push_back(Shelf(1681.974450955533, 3.999843853973347, 0.7071752369554196));
        filters.push_back(HighPass(38.13547087602444, 0.5003270373238773));
        if (throughPhone) filters.push_back(HighPass(400, std::numbers::sqrt2 / 2));
    }

    /// Adds samples; they may come in pieces.
    template <class Sample>
    void Add(const std::vector<Sample>& samples, double scale = 1) {
        for (const Sample sample : samples) {
            double value = static_cast<double>(sample) * scale;
            for (Biquad& filter : filters) value = filter.Run(value);
            blockSquares += value * value;
            if (++inBlock == step) {
                steps.push_back(blockSquares / step);
                blockSquares = 0;
                inBlock = 0;
            }
        }
    }

    /// Over the whole, gated.
    double Integrated() const {
        const std::vector<double> blocks = Blocks();
        const auto meanOf = [&blocks](double above) {
            double sum = 0;
            int count = 0;
            for (const double power : blocks) {
                if (power > above) sum += power, ++count;
            }
            return count ? sum / count : 0;
        };
        const double absolute = PowerOf(-70);
        const double relative = meanOf(absolute) * std::pow(10, -1.0);
        return LoudnessOf(meanOf(std::max(absolute, relative)));
    }

    /// The loudest 400 ms.
    double LoudestMoment() const {
        const std::vector<double> blocks = Blocks();
        return blocks.empty() ? -100 : LoudnessOf(*std::max_element(blocks.begin(), blocks.end()));
    }

    /// The loudness of each 400 ms, 100 ms apart.
    std::vector<double> Moments() const {
        std::vector<double> moments = Blocks();
        for (double& moment : moments) moment = LoudnessOf(moment);
        return moments;
    }

    /// The momentary loudness (400 ms) that this share of the sounding moments stays under: 0.95 is a loud moment.
    double MomentUnder(double share) const { return LoudnessOf(Percentile(Gated(Blocks(), -70), share)); }

    /// How far the loudness moves over 3 s windows, from quiet to loud passages (the 10th to the 95th percentile, gated
    /// as broadcasters gate it), in LU.
    double Range() const {
        std::vector<double> windows;
        for (size_t i = 29; i < steps.size(); ++i) {
            double sum = 0;
            for (size_t k = i - 29; k <= i; ++k) sum += steps[k];
            windows.push_back(sum / 30);
        }
        windows = Gated(std::move(windows), -70);
        double sum = 0;
        for (const double power : windows) sum += power;
        if (windows.empty()) return 0;
        windows = Gated(std::move(windows), LoudnessOf(sum / static_cast<double>(windows.size())) - 20);
        return LoudnessOf(Percentile(windows, 0.95)) - LoudnessOf(Percentile(windows, 0.1));
    }

    static double LoudnessOf(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -100; }
    static double PowerOf(double loudness) { return std::pow(10, (loudness + 0.691) / 10); }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;

        double Run(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    static Biquad Shelf(double frequency, double gainDb, double q) {
        const double a = std::pow(10, gainDb / 40), w = 2 * std::numbers::pi * frequency / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) - (a - 1) * c + s;
        return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                ((a + 1) - (a - 1) * c - s) / a0};
    }

    static Biquad HighPass(double frequency, double q) {
        const double w = 2 * std::numbers::pi * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        const double a0 = 1 + alpha;
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    static std::vector<double> Gated(std::vector<double> powers, double loudness) {
        std::erase_if(powers, [above = PowerOf(loudness)](double power) { return power <= above; });
        return powers;
    }

    static double Percentile(std::vector<double> powers, double share) {
        if (powers.empty()) return 0;
        const auto at = static_cast<size_t>(share * static_cast<double>(powers.size() - 1) + 0.5);
        std::nth_element(powers.begin(), powers.begin() + static_cast<std::ptrdiff_t>(at), powers.end());
        return powers[at];
    }

    /// 400 ms blocks, 100 ms apart.
    std::vector<double> Blocks() const {
        std::vector<double> blocks;
        for (size_t i = 3; i < steps.size(); ++i)
            blocks.push_back((steps[i] + steps[i - 1] + steps[i - 2] + steps[i - 3]) / 4);
        return blocks;
    }

    static constexpr int step = 4410;
    std::vector<Biquad> filters;
    std::vector<double> steps;
    double blockSquares = 0;
    int inBlock = 0;
};

}  // namespace scrap
