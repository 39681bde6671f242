/*
 * Renders sounds offline as float buffers and processes them in place. Voices turn an Envelope and
 * a frequency into Samples whose length is the envelope's End; callers place these in a Mix with
 * Add, then run filters, echo, reverb and peak scaling over the whole buffer. Filter and delay
 * state lives only for the length of one call, so a signal has to be processed in one piece. Only
 * Noise carries state from one render to the next.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace StageGen::Assets {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Share of the distance to the input that a one-pole filter covers per sample: near 0 for a low
// cut-off, towards 1 for a high one. 1400 Hz gives 1 - exp(-0.199), about 0.18.
double OnePoleCoefficient(double cutoffHz) {
  return 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
}

// Freeverb's comb filter with a damped feedback path.
class Comb {
 public:
  explicit Comb(std::size_t size) : buffer_(size, 0.0f) {}
  float Process(float input, float feedback, float damp) {
    // Reading before writing makes the delay exactly the buffer length, so 1116 samples return
    // after about 25 ms. The size must not be zero.
    const float output = buffer_[index_];
    store_ = output * (1.0f - damp) + store_ * damp;
    buffer_[index_] = input + store_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float store_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(std::size_t size) : buffer_(size, 0.0f) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

constexpr std::array<std::size_t, 8> kCombTuning = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassTuning = {556, 441, 341, 225};
// Extra samples on each delay line per channel index, so left and right tails differ although both
// tanks get the same input.
constexpr std::size_t kStereoSpread = 23;

class ReverbChannel {
 public:
  explicit ReverbChannel(std::size_t spread) {
    for (std::size_t t : kCombTuning) combs_.emplace_back(t + spread);
    for (std::size_t t : kAllPassTuning) allPasses_.emplace_back(t + spread);
  }
  float Process(float input, float feedback, float damp) {
    float sum = 0.0f;
    for (Comb& c : combs_) sum += c.Process(input, feedback, damp);
    for (AllPass& a : allPasses_) sum = a.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
};

}  // namespace

// Equal temperament around A4 = 69: note 81 is 12 semitones higher, so 440 * 2 = 880 Hz.
double MidiToHz(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

std::size_t SecondsToFrames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float Noise::Next() {
  // Xorshift never leaves a state of zero, which is why the constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

Wavetable::Wavetable(const std::vector<float>& partials) : table_(4096 + 1, 0.0f) {
  const std::size_t n = table_.size() - 1;
  for (std::size_t i = 0; i < n; ++i) {
    double v = 0.0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
      v += partials[k] *
           std::sin(kTwoPi * static_cast<double>((k + 1) * i) / static_cast<double>(n));
    }
    table_[i] = static_cast<float>(v);
  }
  // The extra last entry repeats the first, so At can interpolate from entry 4095 to its neighbour
  // without wrapping the index.
  table_[n] = table_[0];
}

float Wavetable::At(double phase) const {
  const double n = static_cast<double>(table_.size() - 1);
  // Only the fraction of the phase counts: 2.25 and -0.75 both give 0.25, which is position 1024
  // of 4096.
  double pos = (phase - std::floor(phase)) * n;
  const auto i = static_cast<std::size_t>(pos);
  const double frac = pos - static_cast<double>(i);
  return static_cast<float>(table_[i] + (table_[i + 1] - table_[i]) * frac);
}

double Envelope::At(double t) const {
  if (t < 0.0 || t >= End()) return 0.0;
  double level;
  if (t < attack) {
    // The attack follows half a cosine, so it starts and ends with zero slope and passes 0.5
    // halfway.
    level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  } else if (decay > 0.0) {
    level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  } else {
    level = 1.0;
  }
  if (t >= length) {
    const double r = release > 0.0 ? (t - length) / release : 1.0;
    // The release scales whatever level the decay has reached, so there is no jump at `length`.
    // The square makes it fall fast at first: halfway through, a quarter is left.
    level *= (1.0 - r) * (1.0 - r);
  }
  return level;
}

// At least one channel is created, because Frames reads the first one.
Mix::Mix(std::size_t frames, int channels)
    : channels_(static_cast<std::size_t>(std::max(1, channels)), Samples(frames, 0.0f)) {}

void Mix::Add(std::size_t start, const Samples& signal, float gain, float pan) {
  // Maps pan to an angle from 0 to a quarter turn. The centre gives cos = sin = 0.707 for each
  // side, and -1 gives 1 and 0, so a hard pan leaves the other side untouched.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  const float gains[2] = {Channels() == 1 ? gain : gain * static_cast<float>(std::cos(angle)),
                          gain * static_cast<float>(std::sin(angle))};
  for (int c = 0; c < std::min(Channels(), 2); ++c) {
    Samples& out = Channel(c);
    // What would run past the end of the mix is dropped; the buffer never grows.
    for (std::size_t i = 0; i < signal.size() && start + i < out.size(); ++i) {
      out[start + i] += signal[i] * gains[c];
    }
  }
}

void Mix::Scale(float gain) {
  for (Samples& ch : channels_)
    for (float& v : ch) v *= gain;
}

float Mix::Peak() const {
  float peak = 0.0f;
  for (const Samples& ch : channels_)
    for (float v : ch) peak = std::max(peak, std::fabs(v));
  return peak;
}

double Mix::Rms() const {
  double sum = 0.0;
  std::size_t count = 0;
  for (const Samples& ch : channels_) {
    for (float v : ch) sum += static_cast<double>(v) * v;
    count += ch.size();
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

Samples FmVoice::Render() const {
  Samples out(SecondsToFrames(envelope.End()));
  double carrier = 0.0;
  double modulator = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double f = frequency;
    // The pitch starts `pitchDrop` semitones high and sinks to `frequency`: 22 semitones over 52
    // Hz start near 185 Hz. `pitchDropTime` is a divisor and must be positive here, as must
    // `indexDecay` below.
    if (pitchDrop != 0.0) f *= std::pow(2.0, pitchDrop / 12.0 * std::exp(-t / pitchDropTime));
    const double index = indexEnd + (indexStart - indexEnd) * std::exp(-t / indexDecay);
    out[i] = static_cast<float>(std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator)) *
                                envelope.At(t));
    // Phases are accumulated in cycles, not computed from t, so a changing pitch bends the wave
    // without jumps. Dropping whole cycles leaves the sine unchanged and keeps the numbers small.
    carrier += f / kSampleRate;
    modulator += f * ratio / kSampleRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  return out;
}

Samples RenderPartials(double frequency, const std::vector<Partial>& partials,
                       const Envelope& envelope) {
  Samples out(SecondsToFrames(envelope.End()));
  for (const Partial& p : partials) {
    const double f = frequency * p.ratio + p.detuneHz;
    // Partials above 19845 Hz are left out, since those beyond half the sample rate would fold
    // back as false tones.
    if (f <= 0.0 || f > 0.45 * kSampleRate) continue;
    // A rotating phasor instead of sin() per sample; renormalised so rounding cannot build up.
    const double w = kTwoPi * f / kSampleRate;
    const double cw = std::cos(w), sw = std::sin(w);
    // Per-sample factor that multiplies up to 1/e after `decay` seconds: for 0.25 s, after 11025
    // samples.
    const double fadeStep = p.decay > 0.0 ? std::exp(-1.0 / (p.decay * kSampleRate)) : 1.0;
    double re = 1.0, im = 0.0, fade = p.amplitude;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The imaginary part is the sine and starts at 0, so partials begin without a click.
      out[i] += static_cast<float>(fade * im);
      const double nre = re * cw - im * sw;
      im = re * sw + im * cw;
      re = nre;
      fade *= fadeStep;
      if ((i & 1023) == 1023) {
        const double norm = 1.0 / std::sqrt(re * re + im * im);
        re *= norm;
        im *= norm;
      }
    }
  }
  // The shared envelope is applied once to the sum, on top of each partial's own fade.
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(envelope.At(static_cast<double>(i) / kSampleRate));
  }
  return out;
}

Samples RenderWavetable(const Wavetable& table, double frequency, const Envelope& envelope,
                        double vibratoHz, double vibratoCents, double phase0) {
  Samples out(SecondsToFrames(envelope.End()));
  double phase = phase0;
  double step = frequency / kSampleRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Vibrato moves slowly: its pitch is updated every 32 samples.
    if (vibratoCents != 0.0 && (i & 31) == 0) {
      // There are 1200 cents to an octave, so a depth of 4 cents swings 440 Hz by about 1 Hz
      // either way.
      step = frequency / kSampleRate *
             std::exp2(vibratoCents / 1200.0 * std::sin(kTwoPi * vibratoHz * t));
    }
    out[i] = table.At(phase) * static_cast<float>(envelope.At(t));
    phase += step;
    // Subtracting a whole number of cycles keeps the table position and stops the phase from
    // losing precision.
    if (phase > 1024.0) phase -= 1024.0;
  }
  return out;
}

Samples RenderNoise(Noise& noise, double lowCutHz, double highCutHz, const Envelope& envelope) {
  Samples out(SecondsToFrames(envelope.End()));
  for (float& v : out) v = noise.Next();
  HighPass(out, lowCutHz);
  LowPass(out, highCutHz);
  // The second, higher low-pass steepens the gentle slope of a single pole.
  LowPass(out, highCutHz * 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(envelope.At(static_cast<double>(i) / kSampleRate));
  }
  return out;
}

void LowPass(Samples& s, double cutoffHz) {
  const double a = OnePoleCoefficient(cutoffHz);
  double y = 0.0;
  for (float& v : s) {
    y += a * (v - y);
    v = static_cast<float>(y);
  }
}

void HighPass(Samples& s, double cutoffHz) {
  const double a = OnePoleCoefficient(cutoffHz);
  double y = 0.0;
  for (float& v : s) {
    y += a * (v - y);
    // What the low-pass follows is subtracted from the input, so y has to be updated before v is
    // overwritten.
    v = static_cast<float>(v - y);
  }
}

void ApplyReverb(Mix& mix, const ReverbSettings& settings) {
  const int channels = mix.Channels();
  // Feedback runs from 0.7 to 0.98; staying below 1 is what lets the tail die away.
  const auto feedback = static_cast<float>(std::clamp(settings.roomSize, 0.0, 1.0) * 0.28 + 0.7);
  const auto damp = static_cast<float>(std::clamp(settings.damping, 0.0, 1.0) * 0.4);
  std::vector<ReverbChannel> tanks;
  for (int c = 0; c < channels; ++c)
    tanks.emplace_back(static_cast<std::size_t>(c) * kStereoSpread);
  // The line is read before it is written, so it needs at least one sample even for a zero
  // pre-delay.
  const std::size_t preDelay = std::max<std::size_t>(1, SecondsToFrames(settings.preDelay));
  std::vector<float> delayLine(preDelay, 0.0f);
  std::size_t delayIndex = 0;
  // Dividing by the channel count feeds the tanks the average, so a centred signal drives them
  // equally in mono and stereo.
  const auto inputGain = static_cast<float>(0.015 / channels);
  const auto wet = static_cast<float>(settings.wet * 3.0);
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    float input = 0.0f;
    // The channels are summed before the loop below adds the wet signal, otherwise one channel's
    // reverb would leak into the shared input.
    for (int c = 0; c < channels; ++c) input += mix.Channel(c)[i];
    const float delayed = delayLine[delayIndex];
    delayLine[delayIndex] = input * inputGain;
    if (++delayIndex == delayLine.size()) delayIndex = 0;
    for (int c = 0; c < channels; ++c) {
      mix.Channel(c)[i] +=
          wet * tanks[static_cast<std::size_t>(c)].Process(delayed, feedback, damp);
    }
  }
}

void ApplyEcho(Mix& mix, double delay, double feedback, double wet, double lowPassHz) {
  const std::size_t length = std::max<std::size_t>(1, SecondsToFrames(delay));
  const int channels = std::min(mix.Channels(), 2);
  std::array<std::vector<float>, 2> lines = {std::vector<float>(length, 0.0f),
                                             std::vector<float>(length, 0.0f)};
  std::array<double, 2> tone = {0.0, 0.0};
  const double a = OnePoleCoefficient(lowPassHz);
  std::size_t index = 0;
  for (std::size_t i = 0; i < mix.Frames(); ++i) {
    // Both delay outputs are taken before either line is overwritten, because each side needs the
    // other's old value.
    const std::array<float, 2> delayed = {lines[0][index], lines[1][index]};
    for (int c = 0; c < channels; ++c) {
      const auto uc = static_cast<std::size_t>(c);
      // With two channels every repeat crosses to the other side.
      const float fed = delayed[channels == 2 ? 1 - uc : uc];
      // The filter sits inside the feedback loop, so each repeat is duller than the one before.
      tone[uc] += a * (fed - tone[uc]);
      const float dry = mix.Channel(c)[i];
      lines[uc][index] =
          dry * (channels == 2 ? 0.5f : 1.0f) + static_cast<float>(tone[uc] * feedback);
      // Left input of 1 with wet 0.22 and feedback 0.32 returns at 0.11 on the left after one
      // delay, then at about 0.035 on the right after two, before filtering.
      mix.Channel(c)[i] = dry + static_cast<float>(wet) * delayed[uc];
    }
    if (++index == length) index = 0;
  }
}

void NormalizePeak(Mix& mix, float targetPeak) {
  const float peak = mix.Peak();
  if (peak > 0.0f) mix.Scale(targetPeak / peak);
}

}  // namespace StageGen::Assets
