/*
 * Builds mono sounds at kRate sample by sample. A Track is mixed into through Add, with voices
 * built from envelopes (Percussive, Swell, Glide), oscillator phases turned into waves, seeded
 * Noise and the filters. It is then levelled with SetLoudness or Saturate and ended with FadeOut.
 * Each filter and oscillator keeps its state between Step calls, so one instance must be stepped
 * once per sample in order.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kr::sounds {

Track::Track(double seconds) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

void Track::Add(double start, double length, const std::function<double(double)>& voice)
{
    // Start and length are rounded to whole samples; the voice gets time from its own start, not
    // from the track's.
    const auto first = static_cast<size_t>(std::lround(start * kRate));
    const auto count = static_cast<size_t>(std::lround(length * kRate));
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i)
        samples_[first + i] += static_cast<float>(voice(static_cast<double>(i) / kRate));
}

void Track::SetLoudness(double dbfs)
{
    // A sliding 100 ms window (4410 samples) whose energy is updated by adding the new sample and
    // dropping the oldest.
    const size_t window = std::min(samples_.size(), static_cast<size_t>(kRate / 10));
    double energy = 0;
    for (size_t i = 0; i < window; ++i) energy += double{samples_[i]} * samples_[i];
    double loudest = energy;
    for (size_t i = window; i < samples_.size(); ++i) {
        energy += double{samples_[i]} * samples_[i] - double{samples_[i - window]} * samples_[i - window];
        loudest = std::max(loudest, energy);
    }
    // A silent track is left as is rather than divided by zero.
    if (loudest <= 0) return;
    // Target level over the loudest window's RMS: a target of -20 dBFS (0.1) over an RMS of 0.5
    // gives a gain of 0.2.
    const auto gain = static_cast<float>(std::pow(10.0, dbfs / 20) / std::sqrt(loudest / static_cast<double>(window)));
    for (float& s : samples_) s *= gain;
}

void Track::Saturate(double drive)
{
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest == 0) return;
    // The loudest sample maps to tanh(drive), for example tanh(2) ≈ 0.96, so the result always
    // stays below full scale.
    for (float& s : samples_) s = static_cast<float>(std::tanh(drive * s / loudest));
}

void Track::FadeOut(double seconds)
{
    const size_t count = std::min(samples_.size(), static_cast<size_t>(std::lround(seconds * kRate)));
    // The i-th sample from the end is scaled by (i-1)/count, so the very last sample becomes
    // exactly zero.
    for (size_t i = 1; i <= count; ++i)
        samples_[samples_.size() - i] *= static_cast<float>(i - 1) / static_cast<float>(count);
}

double Noise::Next()
{
    // Xorshift shifts; a nonzero state never turns zero, which is why the constructor replaces a
    // seed of 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state onto [0, 2), which is then shifted to [-1, 1).
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Percussive(double t, double attack, double decay)
{
    // With attack 0 the ramp is skipped, since t < 0 never holds for t ≥ 0, so no division by zero
    // occurs.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Swell(double t, double length)
{
    if (t <= 0 || t >= length) return 0;
    return std::sin(std::numbers::pi * t / length);
}

double Glide(double t, double length, double from, double to)
{
    const double x = std::clamp(t / length, 0.0, 1.0);
    // `from` must be nonzero; halfway through, a glide from 100 to 400 Hz gives 100·√4 = 200 Hz.
    return from * std::pow(to / from, x);
}

double Oscillator::Step(double hz)
{
    // Returns the phase before advancing, so the first sample is at phase 0.
    const double now = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return now;
}

double SineOf(double turns) { return std::sin(2 * std::numbers::pi * turns); }

double SquareOf(double turns, double hz)
{
    double sum = 0;
    // Odd harmonics with 1/n weights, scaled by 4/π; at 1000 Hz this takes n = 1, 3, 5, 7 and
    // stops before 9 kHz.
    for (int n = 1; n * hz < 8000 && n < 40; n += 2) sum += SineOf(turns * n) / n;
    return sum * 4 / std::numbers::pi;
}

double BrassOf(double turns, double hz)
{
    double sum = 0;
    for (int n = 1; n <= 8 && n * hz < 12000; ++n) sum += SineOf(turns * n) / n;
    return sum * 0.6;
}

double BandPass::Step(double in, double hz)
{
    // Caps the centre at kRate/6 (7350 Hz), where this form of state-variable filter stays stable.
    const double f = 2 * std::sin(std::numbers::pi * std::min(hz, kRate / 6.0) / kRate);
    low_ += f * band_;
    const double high = in - low_ - damping_ * band_;
    band_ += f * high;
    return band_;
}

double LowPass::Step(double in, double hz)
{
    // Coefficient of a one-pole filter: at 1000 Hz, k = 1 − e^(−2π·1000/44100) ≈ 0.133 of the gap
    // closed per sample.
    const double k = 1 - std::exp(-2 * std::numbers::pi * hz / kRate);
    out_ += k * (in - out_);
    return out_;
}

}  // namespace kr::sounds
