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
