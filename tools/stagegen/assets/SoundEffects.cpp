#include <algorithm>
#include <cmath>

#include "SoundBank.h"

namespace StageGen::Assets {
namespace {

// A soft bell: a clean fundamental with quickly fading upper partials, so it rings without
// the metallic edge of a real bell.
Samples Bell(double midiNote, double seconds, double brightness = 1.0) {
  Envelope env{.attack = 0.003, .decay = seconds * 0.35, .length = seconds, .release = 0.05};
  return RenderPartials(MidiToHz(midiNote),
                        {{.ratio = 1.0, .amplitude = 1.0},
                         {.ratio = 2.0, .amplitude = 0.30 * brightness, .decay = 0.20},
                         {.ratio = 3.0, .amplitude = 0.12 * brightness, .decay = 0.09},
                         {.ratio = 4.16, .amplitude = 0.05 * brightness, .decay = 0.04},
                         {.ratio = 1.0, .amplitude = 0.25, .detuneHz = 1.7}},
                        env);
}

// Brass-like FM voice for the fanfare: the brightness swells with the note.
Samples Horn(double midiNote, double seconds) {
  FmVoice v{.frequency = MidiToHz(midiNote),
            .ratio = 1.0,
            .indexStart = 2.4,
            .indexEnd = 0.9,
            .indexDecay = 0.18,
            .envelope = {
                .attack = 0.03, .decay = 0.5, .sustain = 0.55, .length = seconds, .release = 0.25}};
  Samples s = v.Render();
  LowPass(s, 3500.0);
  return s;
}

// Cuts the silent end (below -60 dB of the peak), fades the last 10 ms and normalises.
void Finish(Mix& mix, float targetPeak) {
  const float peak = mix.Peak();
  const float floor = peak * 0.001f;
  std::size_t end = mix.Frames();
  while (end > 0 && std::fabs(mix.Channel(0)[end - 1]) < floor) --end;
  end = std::min(mix.Frames(), end + SecondsToFrames(0.01));
  for (int c = 0; c < mix.Channels(); ++c) {
    Samples& ch = mix.Channel(c);
    ch.resize(end);
    const std::size_t fade = std::min(end, SecondsToFrames(0.01));
    for (std::size_t i = 0; i < fade; ++i) {
      ch[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
  NormalizePeak(mix, targetPeak);
}

Mix FoundChime() {
  Mix m(SecondsToFrames(2.0), 1);
  m.Add(0, Bell(81, 0.9), 0.8f);                       // A5
  m.Add(SecondsToFrames(0.075), Bell(88, 1.0), 1.0f);  // E6
  m.Add(SecondsToFrames(0.075), Bell(76, 0.8, 0.4), 0.25f);
  ApplyReverb(m, {.roomSize = 0.55, .damping = 0.5, .wet = 0.22});
  Finish(m, 0.70f);
  return m;
}

Mix DifferenceChime() {
  Mix m(SecondsToFrames(2.0), 1);
  const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7, a quick sparkle
  for (int i = 0; i < 4; ++i) {
    m.Add(SecondsToFrames(0.045 * i), Bell(notes[i], 0.7, 0.7), i == 3 ? 0.9f : 0.55f);
  }
  ApplyReverb(m, {.roomSize = 0.6, .damping = 0.5, .wet = 0.25});
  Finish(m, 0.65f);
  return m;
}

// A soft wooden "bonk-bonk" falling a fourth: low for an effect, yet above what a phone's
// small speaker drops, so it tells the tap missed without scolding.
Mix WrongBonk() {
  Mix m(SecondsToFrames(1.2), 1);
  FmVoice body{.frequency = MidiToHz(62),
               .ratio = 1.0,
               .indexStart = 1.6,
               .indexEnd = 0.15,
               .indexDecay = 0.05,
               .pitchDrop = 4.0,
               .pitchDropTime = 0.03,
               .envelope = {.attack = 0.004, .decay = 0.10, .length = 0.22, .release = 0.08}};
  const Samples knock =
      RenderPartials(MidiToHz(62) * 2.76, {{.ratio = 1.0, .amplitude = 1.0}},
                     {.attack = 0.002, .decay = 0.02, .length = 0.06, .release = 0.02});
  m.Add(0, body.Render(), 1.0f);
  m.Add(0, knock, 0.12f);
  FmVoice second = body;
  second.frequency = MidiToHz(57);
  m.Add(SecondsToFrames(0.13), second.Render(), 0.85f);
  LowPass(m.Channel(0), 2200.0);
  ApplyReverb(m, {.roomSize = 0.3, .damping = 0.7, .wet = 0.12});
  Finish(m, 0.60f);
  return m;
}

Mix VictoryFanfare() {
  Mix m(SecondsToFrames(4.5), 1);
  const double lead[] = {67, 72, 76};  // G4 C5 E5, then the held G5
  for (int i = 0; i < 3; ++i) m.Add(SecondsToFrames(0.13 * i), Horn(lead[i], 0.12), 0.8f);
  const std::size_t hold = SecondsToFrames(0.40);
  m.Add(hold, Horn(79, 1.3), 0.9f);
  for (double n : {60.0, 64.0, 67.0, 72.0}) m.Add(hold, Horn(n, 1.3), 0.35f);
  const double sparkle[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) {
    m.Add(hold + SecondsToFrames(0.07 * i), Bell(sparkle[i], 0.9, 0.6), 0.22f);
  }
  ApplyReverb(m, {.roomSize = 0.7, .damping = 0.45, .wet = 0.28});
  Finish(m, 0.70f);
  return m;
}

// Three pings on the notes of a major chord, each higher than the last.
Mix StarPing(int star) {
  const double notes[] = {84, 88, 91};  // C6 E6 G6
  Mix m(SecondsToFrames(2.0), 1);
  m.Add(0, Bell(notes[star - 1], 0.75), 1.0f);
  m.Add(0, Bell(notes[star - 1] - 12, 0.5, 0.3), 0.25f);
  if (star == 3) m.Add(SecondsToFrames(0.06), Bell(96, 0.8), 0.45f);
  ApplyReverb(m, {.roomSize = 0.6, .damping = 0.5, .wet = 0.24});
  Finish(m, 0.62f + 0.04f * static_cast<float>(star));
  return m;
}

// A short rounded "tock": a sine that drops in pitch with a tiny filtered click on top.
Mix ButtonTap() {
  Mix m(SecondsToFrames(0.15), 1);
  FmVoice pop{.frequency = 620.0,
              .ratio = 1.0,
              .indexStart = 0.4,
              .indexEnd = 0.0,
              .indexDecay = 0.01,
              .pitchDrop = 7.0,
              .pitchDropTime = 0.008,
              .envelope = {.attack = 0.0015, .decay = 0.024, .length = 0.07, .release = 0.03}};
  m.Add(0, pop.Render(), 1.0f);
  Noise noise(0xB0770Fu);
  m.Add(0,
        RenderNoise(noise, 1500.0, 5000.0,
                    {.attack = 0.0005, .decay = 0.004, .length = 0.012, .release = 0.004}),
        0.35f);
  Finish(m, 0.45f);
  return m;
}

}  // namespace

std::vector<SoundEffect> RenderSoundEffects() {
  std::vector<SoundEffect> effects;
  effects.push_back({"OBJ_FIND_2", FoundChime()});
  effects.push_back({"DIF_FIND_0", DifferenceChime()});
  effects.push_back({"WRONG_1", WrongBonk()});
  effects.push_back({"VICTORY_1", VictoryFanfare()});
  effects.push_back({"Star_1", StarPing(1)});
  effects.push_back({"Star_2", StarPing(2)});
  effects.push_back({"Star_3", StarPing(3)});
  effects.push_back({"sfx_button_tap", ButtonTap()});
  return effects;
}

}  // namespace StageGen::Assets
