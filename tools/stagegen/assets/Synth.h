#pragma once
// A tiny offline synthesiser: buffers, oscillators, envelopes, filters and a reverb, enough to
// make gentle game sounds and a music loop without any recorded sample.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace StageGen::Assets {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

double MidiToHz(double midiNote);
std::size_t SecondsToFrames(double seconds);

// Deterministic white noise in [-1, 1] (xorshift32), so no run depends on a random device.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// One period of a band-limited waveform, read with linear interpolation.
class Wavetable {
 public:
  // partials[k] is the amplitude of harmonic k + 1.
  explicit Wavetable(const std::vector<float>& partials);
  float At(double phase) const;  // phase in cycles, any value

 private:
  std::vector<float> table_;
};

// Attack (linear) then exponential decay with time constant `decay`, and a release that starts
// at `length` and fades to silence over `release` seconds. Zero before 0 and after the release.
struct Envelope {
  double attack = 0.005;
  double decay = 1.0;    // seconds for the level to fall to 1/e; <= 0 holds the level
  double sustain = 0.0;  // level the decay settles to
  double length = 1.0;   // when the release starts
  double release = 0.1;
  double At(double t) const;
  double End() const { return length + release; }
};

// A stereo (or mono) buffer that instruments add into.
class Mix {
 public:
  Mix(std::size_t frames, int channels);
  std::size_t Frames() const { return channels_[0].size(); }
  int Channels() const { return static_cast<int>(channels_.size()); }
  Samples& Channel(int c) { return channels_[static_cast<std::size_t>(c)]; }
  const Samples& Channel(int c) const { return channels_[static_cast<std::size_t>(c)]; }
  // Adds a mono signal at `start` with constant-power pan (-1 left .. 1 right); mono ignores pan.
  void Add(std::size_t start, const Samples& signal, float gain, float pan = 0.0f);
  void Scale(float gain);
  float Peak() const;
  double Rms() const;

 private:
  std::vector<Samples> channels_;
};

// Frequency modulation voice: carrier f, modulator f * ratio, modulation index falling from
// `indexStart` to `indexEnd` with time constant `indexDecay`.
struct FmVoice {
  double frequency = 440.0;
  double ratio = 1.0;
  double indexStart = 1.0;
  double indexEnd = 0.0;
  double indexDecay = 0.3;
  double pitchDrop = 0.0;  // semitones the pitch falls at the start
  double pitchDropTime = 0.05;
  Envelope envelope;
  Samples Render() const;
};

// Sum of partials with their own decay (bells, plucks, pads).
struct Partial {
  double ratio = 1.0;
  double amplitude = 1.0;
  double decay = 0.0;  // extra time constant of this partial; <= 0: follows the envelope only
  double detuneHz = 0.0;
};
Samples RenderPartials(double frequency, const std::vector<Partial>& partials,
                       const Envelope& envelope);

// Wavetable voice with a gentle vibrato, for pads.
Samples RenderWavetable(const Wavetable& table, double frequency, const Envelope& envelope,
                        double vibratoHz = 0.0, double vibratoCents = 0.0, double phase0 = 0.0);

// Filtered noise burst: band between the two one-pole cut-offs, shaped by the envelope.
Samples RenderNoise(Noise& noise, double lowCutHz, double highCutHz, const Envelope& envelope);

void LowPass(Samples& s, double cutoffHz);
void HighPass(Samples& s, double cutoffHz);

// Freeverb-style reverb (eight combs, four all-passes per channel). Processes every channel of
// the mix in place, adding `wet` of the reverberated signal to the dry one.
struct ReverbSettings {
  double roomSize = 0.7;  // 0..1, longer tail
  double damping = 0.4;   // 0..1, darker tail
  double wet = 0.25;
  double preDelay = 0.01;  // seconds
};
void ApplyReverb(Mix& mix, const ReverbSettings& settings);

// Stereo feedback echo with cross-feed, `delay` seconds.
void ApplyEcho(Mix& mix, double delay, double feedback, double wet, double lowPassHz);

// Multiplies so that the peak becomes `targetPeak` (no change for silence).
void NormalizePeak(Mix& mix, float targetPeak);

}  // namespace StageGen::Assets
