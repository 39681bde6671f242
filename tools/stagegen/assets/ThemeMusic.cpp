// "THEME_MUSIC_1": a calm 16-bar piece in C major at 100 beats per minute. Pads, a soft bass, an
// electric-piano melody, a kalimba arpeggio and light percussion; the tail of the last bar and
// the reverb are folded onto the start so the loop has no seam.
#include <array>
#include <cmath>
#include <vector>

#include "SoundBank.h"

namespace StageGen::Assets {
namespace {

constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;
// 44100 * 60 / 100 = 26460 with no remainder. A tempo that does not divide evenly would be
// truncated, and kBeatSeconds has to be changed along with it.
constexpr std::size_t kFramesPerBeat = kSampleRate * 60 / 100;  // exact at 100 bpm
constexpr double kBeatSeconds = 0.6;
// 26460 * 4 * 16 = 1693440 frames, or 38.4 s.
constexpr std::size_t kLoopFrames = kFramesPerBeat * kBeatsPerBar * kBars;
// Room after the last bar for releases, echo and reverb. It must stay shorter than the loop,
// because the tail is folded over the start only once.
constexpr double kTailSeconds = 4.0;

// MIDI notes for one bar. The bass line is built on `bass`; the pads and the arpeggio share `pad`.
struct Chord {
  int bass;
  std::array<int, 3> pad;
};

// C Am F G | C Am Dm G | F G Em Am | F G C G7, voiced close around middle C.
constexpr Chord kC{48, {60, 64, 67}}, kAm{45, {60, 64, 69}}, kF{41, {60, 65, 69}},
    kG{43, {59, 62, 67}}, kDm{50, {62, 65, 69}}, kEm{40, {59, 64, 67}}, kG7{43, {59, 65, 67}};
constexpr std::array<Chord, kBars> kProgression = {kC, kAm, kF,  kG,  kC, kAm, kDm, kG,
                                                   kF, kG,  kEm, kAm, kF, kG,  kC,  kG7};

// `bar` and `beat` count from 0, `beat` within its bar; `beats` is the duration and `pitch` a MIDI
// note.
struct Note {
  int bar;
  double beat;
  double beats;
  int pitch;
};

// The tune: stepwise and singable, resolving into the first bar when it loops.
const std::vector<Note>& Melody() {
  static const std::vector<Note> notes = {
      {0, 0, 1.5, 76},   {0, 1.5, 0.5, 74}, {0, 2, 1, 72},     {0, 3, 1, 67},    {1, 0, 1, 69},
      {1, 1, 1, 72},     {1, 2, 1.5, 76},   {1, 3.5, 0.5, 74}, {2, 0, 1.5, 72},  {2, 1.5, 0.5, 69},
      {2, 2, 1, 65},     {2, 3, 1, 69},     {3, 0, 2, 67},     {3, 2, 1, 71},    {3, 3, 1, 74},
      {4, 0, 1, 76},     {4, 1, 1, 79},     {4, 2, 1, 76},     {4, 3, 1, 72},    {5, 0, 1.5, 76},
      {5, 1.5, 0.5, 74}, {5, 2, 1, 72},     {5, 3, 1, 69},     {6, 0, 1, 77},    {6, 1, 1, 76},
      {6, 2, 1, 74},     {6, 3, 1, 69},     {7, 0, 1, 71},     {7, 1, 1, 74},    {7, 2, 2, 79},
      {8, 0, 1.5, 81},   {8, 1.5, 0.5, 79}, {8, 2, 1, 77},     {8, 3, 1, 72},    {9, 0, 1, 74},
      {9, 1, 1, 79},     {9, 2, 1, 71},     {9, 3, 1, 74},     {10, 0, 1.5, 76}, {10, 1.5, 0.5, 79},
      {10, 2, 1, 83},    {10, 3, 1, 79},    {11, 0, 2, 81},    {11, 2, 1, 76},   {11, 3, 1, 72},
      {12, 0, 1, 77},    {12, 1, 1, 81},    {12, 2, 1, 79},    {12, 3, 1, 77},   {13, 0, 1, 76},
      {13, 1, 1, 74},    {13, 2, 1, 71},    {13, 3, 1, 67},    {14, 0, 1, 72},   {14, 1, 1, 76},
      {14, 2, 2, 79},    {15, 0, 1, 77},    {15, 1, 1, 76},    {15, 2, 2, 74},
  };
  return notes;
}

// Start frame of a beat. At(1, 1.5) is 105840 + 39690 = 145530; rounding places fractional beats
// on the nearest frame.
std::size_t At(int bar, double beat) {
  return static_cast<std::size_t>(bar) * kBeatsPerBar * kFramesPerBeat +
         static_cast<std::size_t>(std::llround(beat * static_cast<double>(kFramesPerBeat)));
}

void AddPads(Mix& music) {
  // The pads get a buffer of their own so that the low-pass below does not dull the other
  // instruments.
  Mix pads(music.Frames(), 2);
  const Wavetable softSaw({1.0f, 0.42f, 0.2f, 0.1f, 0.05f, 0.025f});
  const double barSeconds = kBeatSeconds * kBeatsPerBar;
  for (int bar = 0; bar < kBars; ++bar) {
    for (int pitch : kProgression[static_cast<std::size_t>(bar)].pad) {
      // A decay of 0 holds the level. The release begins 2.3 s into the 2.4 s bar and ends at 3.0
      // s, so each chord fades under the next one's slow attack.
      const Envelope env{.attack = 0.35, .decay = 0.0, .length = barSeconds - 0.1, .release = 0.7};
      int voice = 0;
      // Three voices per note, 7 cents apart and panned to -0.7, 0 and 0.7. Each also has its own
      // vibrato rate and start phase, so they drift against one another and sound wide.
      for (double cents : {-7.0, 0.0, 7.0}) {
        const double f = MidiToHz(pitch + cents / 100.0);
        const Samples s =
            RenderWavetable(softSaw, f, env, 4.5 + voice, 4.0, 0.13 * (voice + pitch));
        pads.Add(At(bar, 0), s, 0.045f, static_cast<float>(cents / 10.0));
        ++voice;
      }
    }
  }
  for (int c = 0; c < 2; ++c) {
    LowPass(pads.Channel(c), 1400.0);
    // Hard pans put each filtered side back where it came from at full gain.
    music.Add(0, pads.Channel(c), 1.0f, c == 0 ? -1.0f : 1.0f);
  }
}

void AddBass(Mix& music) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int root = kProgression[static_cast<std::size_t>(bar)].bass;
    // Root, fifth, then the octave as a pickup: over C that is 48, 55, 60.
    const std::array<Note, 3> line = {Note{bar, 0, 2, root}, Note{bar, 2, 1.5, root + 7},
                                      Note{bar, 3.5, 0.5, root + 12}};
    for (const Note& n : line) {
      // Sounding for 90% of the written length separates the notes: the two-beat root releases at
      // 1.08 s and is silent by 1.18 s, just before the fifth at 1.2 s.
      const Envelope env{.attack = 0.012,
                         .decay = 0.45,
                         .sustain = 0.35,
                         .length = n.beats * kBeatSeconds * 0.9,
                         .release = 0.1};
      const Samples s = RenderPartials(MidiToHz(n.pitch),
                                       {{.ratio = 1.0, .amplitude = 1.0},
                                        {.ratio = 2.0, .amplitude = 0.45, .decay = 0.25},
                                        {.ratio = 3.0, .amplitude = 0.15, .decay = 0.12}},
                                       env);
      // 3.5 is exact in binary, so the comparison reliably picks out the quieter pickup note.
      music.Add(At(bar, n.beat), s, n.beat == 3.5 ? 0.10f : 0.16f, 0.0f);
    }
  }
}

void AddMelody(Mix& music) {
  // A separate buffer keeps the echo on the melody alone.
  Mix lead(music.Frames(), 2);
  for (const Note& n : Melody()) {
    FmVoice ep{.frequency = MidiToHz(n.pitch),
               .ratio = 1.0,
               .indexStart = 1.5,
               .indexEnd = 0.2,
               .indexDecay = 0.3,
               .envelope = {.attack = 0.008,
                            .decay = 0.55,
                            .sustain = 0.3,
                            .length = n.beats * kBeatSeconds * 0.92,
                            .release = 0.25}};
    Samples s = ep.Render();
    // A quiet octave bell on top gives the tone its shine.
    const Samples shine =
        RenderPartials(MidiToHz(n.pitch + 12), {{.ratio = 1.0, .amplitude = 1.0}},
                       {.attack = 0.004, .decay = 0.18, .length = 0.5, .release = 0.1});
    // The bell is mixed into the note before it is placed, so both share one pan and echo. It is
    // cut to the note's length when that is shorter, as on half-beat notes.
    for (std::size_t i = 0; i < shine.size() && i < s.size(); ++i) s[i] += 0.12f * shine[i];
    lead.Add(At(n.bar, n.beat), s, 0.19f, 0.12f);
  }
  // The delay is three quarters of a beat, 0.45 s, so repeats fall between the beats.
  ApplyEcho(lead, kBeatSeconds * 0.75, 0.32, 0.22, 2500.0);
  for (int c = 0; c < 2; ++c) music.Add(0, lead.Channel(c), 1.0f, c == 0 ? -1.0f : 1.0f);
}

void AddArpeggio(Mix& music) {
  // Indices into the chord's pad notes, one per half beat. Over C, an octave up, they play 72 76
  // 79 76 72 79 76 79.
  constexpr std::array<int, 8> kPattern = {0, 1, 2, 1, 0, 2, 1, 2};
  // The arpeggio waits until the fifth bar, so the piece opens sparsely.
  for (int bar = 4; bar < kBars; ++bar) {
    const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
    for (int step = 0; step < 8; ++step) {
      const int pitch =
          chord.pad[static_cast<std::size_t>(kPattern[static_cast<std::size_t>(step)])] + 12;
      const Samples s =
          RenderPartials(MidiToHz(pitch),
                         {{.ratio = 1.0, .amplitude = 1.0},
                          {.ratio = 2.0, .amplitude = 0.12, .decay = 0.08},
                          {.ratio = 4.2, .amplitude = 0.06, .decay = 0.03}},
                         {.attack = 0.003, .decay = 0.22, .length = 0.5, .release = 0.1});
      const float accent = step % 2 == 0 ? 0.06f : 0.045f;
      // Steps on the beat sound left and louder, those between beats right and softer.
      music.Add(At(bar, step * 0.5), s, accent, step % 2 == 0 ? -0.45f : 0.45f);
    }
  }
}

void AddPercussion(Mix& music) {
  // One seeded generator feeds the shaker and snaps in turn, so hits differ from each other but
  // repeat exactly on the next render. Adding or reordering a RenderNoise call changes the hits
  // after it.
  Noise noise(0x5EED1234u);
  FmVoice kick{.frequency = 52.0,
               .ratio = 1.0,
               .indexStart = 0.6,
               .indexEnd = 0.0,
               .indexDecay = 0.02,
               .pitchDrop = 22.0,
               .pitchDropTime = 0.025,
               .envelope = {.attack = 0.001, .decay = 0.13, .length = 0.3, .release = 0.05}};
  // The kick has no random part, so one rendering serves each hit.
  const Samples kickSound = kick.Render();
  for (int bar = 0; bar < kBars; ++bar) {
    music.Add(At(bar, 0), kickSound, 0.30f);
    music.Add(At(bar, 2), kickSound, 0.24f);
    // An extra kick closes each group of four bars: bars 3, 7, 11 and 15, counted from 0.
    if (bar % 4 == 3) music.Add(At(bar, 2.5), kickSound, 0.16f);
    if (bar >= 2) {
      for (int step = 0; step < 8; ++step) {
        const Samples shaker =
            RenderNoise(noise, 5000.0, 9000.0,
                        {.attack = 0.004, .decay = 0.022, .length = 0.06, .release = 0.02});
        music.Add(At(bar, step * 0.5), shaker, step % 2 == 1 ? 0.10f : 0.05f, 0.3f);
      }
    }
    if (bar >= 4) {
      for (double beat : {1.0, 3.0}) {
        Samples snap =
            RenderNoise(noise, 1200.0, 4500.0,
                        {.attack = 0.001, .decay = 0.04, .length = 0.12, .release = 0.03});
        const Samples body =
            RenderPartials(210.0, {{.ratio = 1.0, .amplitude = 1.0}},
                           {.attack = 0.001, .decay = 0.03, .length = 0.08, .release = 0.02});
        // A short 210 Hz tone gives the noise burst some body. It lasts 0.1 s against 0.15 s, so
        // it fits inside.
        for (std::size_t i = 0; i < body.size() && i < snap.size(); ++i) snap[i] += 0.5f * body[i];
        music.Add(At(bar, beat), snap, 0.09f, -0.15f);
      }
    }
  }
}

}  // namespace

// Length of one pass of the loop, without the tail, since that is folded in.
double ThemeMusicSeconds() {
  return static_cast<double>(kLoopFrames) / kSampleRate;
}

Mix RenderThemeMusic() {
  Mix music(kLoopFrames + SecondsToFrames(kTailSeconds), 2);
  AddPads(music);
  AddBass(music);
  AddMelody(music);
  AddArpeggio(music);
  AddPercussion(music);
  // The reverb has to run before the fold, so that its own tail lands in the extra frames and is
  // carried over too.
  ApplyReverb(music, {.roomSize = 0.72, .damping = 0.5, .wet = 0.16, .preDelay = 0.02});
  // What rings on past the last bar is heard again over the first when the music loops.
  Mix loop(kLoopFrames, 2);
  for (int c = 0; c < 2; ++c) {
    Samples& in = music.Channel(c);
    Samples& out = loop.Channel(c);
    for (std::size_t i = 0; i < kLoopFrames; ++i) out[i] = in[i];
    // Frame 1693440 is added to frame 0 and so on; the 4 s tail reaches into the second bar.
    for (std::size_t i = kLoopFrames; i < in.size(); ++i) out[i - kLoopFrames] += in[i];
  }
  // Scaling comes last because the folded tail can raise the peak.
  NormalizePeak(loop, 0.70f);
  return loop;
}

}  // namespace StageGen::Assets
