// bgSoundGen: synthesises the game's looping music track, bgSound.wav.
//
// The tune is "Deck the Hall", the traditional Welsh New Year's Eve air "Nos Galan". It is a
// folk melody with no known composer, sung for centuries and in print since the 18th century,
// so no one holds a copyright in it anywhere. The arrangement, the harmony and every sound
// below are ours: bells made of a few decaying sine partials, a soft pad of detuned sines and
// a round bass, in a small room reverb.
//
// The track is one pass of the tune's sixteen bars at 90 beats a minute, exactly 64 beats of
// 29400 samples (42.7 s at 44100 Hz). Everything is mixed into a circular buffer of that length:
// a note that rings past the end carries on at the start, and the reverb runs over the loop
// twice so its tail from the last bar lies under the first. Played end to start, the track has
// no seam.
//
// Output: 16-bit PCM WAV, 44100 Hz, stereo. Usage: bgSoundGen OUTPUT.wav
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int beatsPerMinute = 90;
constexpr int samplesPerBeat = sampleRate * 60 / beatsPerMinute;  // 29400, exact
constexpr int beatsInLoop = 64;                                   // sixteen bars of 4/4
constexpr std::size_t loopSamples = static_cast<std::size_t>(samplesPerBeat) * beatsInLoop;
constexpr double pi = 3.141592653589793, twoPi = 2 * pi;

static_assert(sampleRate * 60 % beatsPerMinute == 0, "a beat must be a whole number of samples");

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Two channels of the loop, mixed circularly: writing past the end wraps to the start.
struct Loop {
  std::vector<float> left = std::vector<float>(loopSamples), right = std::vector<float>(loopSamples);
  void add(std::size_t at, double l, double r) {
    std::size_t i = at % loopSamples;
    left[i] += static_cast<float>(l);
    right[i] += static_cast<float>(r);
  }
};

// ---------------------------------------------------------------- the tune

// Melody notes as MIDI numbers; durations in beats.
struct Note {
  int pitch;
  double beats;
};

// Notes of F major used below.
enum : int { E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77 };

// "Deck the Hall" in F major: four phrases of four bars.
std::vector<Note> melody() {
  const std::vector<Note> opening = {
      {C5, 1.5}, {Bb4, 0.5}, {A4, 1}, {G4, 1},                          // Deck the hall with
      {F4, 1}, {G4, 1}, {A4, 1}, {F4, 1},                               // boughs of holly,
      {G4, 0.5}, {A4, 0.5}, {Bb4, 0.5}, {G4, 0.5}, {A4, 1.5}, {G4, 0.5},  // fa la la la la,
      {F4, 1}, {E4, 1}, {F4, 2},                                        // la la la la.
  };
  const std::vector<Note> middle = {
      {G4, 1.5}, {A4, 0.5}, {Bb4, 1}, {G4, 1},
      {A4, 1.5}, {Bb4, 0.5}, {C5, 1}, {G4, 1},
      {A4, 0.5}, {B4, 0.5}, {C5, 1}, {D5, 0.5}, {E5, 0.5}, {F5, 1},
      {E5, 1}, {D5, 1}, {C5, 2},
  };
  const std::vector<Note> closing = {
      {C5, 1.5}, {Bb4, 0.5}, {A4, 1}, {G4, 1},
      {F4, 1}, {G4, 1}, {A4, 1}, {F4, 1},
      {D5, 0.5}, {D5, 0.5}, {D5, 0.5}, {D5, 0.5}, {C5, 1.5}, {Bb4, 0.5},
      {A4, 1}, {G4, 1}, {F4, 2},
  };
  std::vector<Note> all;
  for (const auto* phrase : {&opening, &opening, &middle, &closing}) all.insert(all.end(), phrase->begin(), phrase->end());
  return all;
}

// One chord per half bar: the bass root and the pad's three voices.
struct Chord {
  int bass;
  std::array<int, 3> pad;
};

std::vector<Chord> harmony() {
  const Chord F{41, {53, 57, 60}}, Bb{46, {53, 58, 62}}, C{36, {52, 55, 60}}, C7{36, {52, 58, 60}},
      Am{45, {52, 57, 60}}, Dm{38, {53, 57, 62}};
  const std::vector<Chord> opening = {F, F, Bb, F, C7, F, C7, F};
  const std::vector<Chord> middle = {C, C7, F, C, Am, Dm, C, C7};
  const std::vector<Chord> closing = {F, F, Bb, F, Bb, F, C7, F};
  std::vector<Chord> all;
  for (const auto* phrase : {&opening, &opening, &middle, &closing}) all.insert(all.end(), phrase->begin(), phrase->end());
  return all;
}

// The F major scale note two steps below (a diatonic third), for the second phrase's harmony.
int thirdBelow(int pitch) {
  static const int scale[] = {0, 2, 4, 5, 7, 9, 10};  // from F: F G A Bb C D E
  int rel = ((pitch - F4) % 12 + 12) % 12, octave = (pitch - F4 - rel) / 12;
  int step = 0;
  for (int i = 0; i < 7; ++i)
    if (scale[i] <= rel) step = i;
  int below = step - 2, shift = 0;
  if (below < 0) {
    below += 7;
    shift = -12;
  }
  return F4 + octave * 12 + shift + scale[below];
}

// ---------------------------------------------------------------- instruments

// A struck bell: a few sine partials, the higher ones fainter and shorter, with a 3 ms onset
// so nothing clicks. `pan` runs from -1 (left) to 1 (right).
void bell(Loop& out, std::size_t start, double hz, double gain, double pan) {
  struct Partial { double ratio, level, seconds; };
  static const Partial partials[] = {
      {1.0, 1.0, 0.80}, {2.0, 0.42, 0.45}, {3.0, 0.16, 0.28}, {4.18, 0.10, 0.18}, {5.43, 0.05, 0.10}, {0.5, 0.06, 0.9},
  };
  const std::size_t length = static_cast<std::size_t>(2.0 * sampleRate);
  const double onset = 0.003 * sampleRate;
  const double l = gain * std::sqrt(0.5 * (1 - pan)), r = gain * std::sqrt(0.5 * (1 + pan));
  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / sampleRate, v = 0;
    for (const auto& p : partials) {
      double f = hz * p.ratio;
      if (f > sampleRate * 0.45) continue;
      v += p.level * std::exp(-t / p.seconds) * std::sin(twoPi * f * t);
    }
    double env = std::min(1.0, static_cast<double>(i) / onset);
    // The last tenth of the note fades to silence so its end is smooth too.
    double tail = std::min(1.0, static_cast<double>(length - i) / (0.1 * static_cast<double>(length)));
    out.add(start + i, v * env * tail * l, v * env * tail * r);
  }
}

// A soft pad voice: two sines a little apart in pitch, one per side, swelling in and out.
void padVoice(Loop& out, std::size_t start, std::size_t length, double hz, double gain) {
  const double attack = 0.35 * sampleRate, release = 0.45 * sampleRate;
  const double detune = 1.0025;
  const std::size_t total = length + static_cast<std::size_t>(release);
  for (std::size_t i = 0; i < total; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double env = std::min(1.0, static_cast<double>(i) / attack);
    if (i >= length) env *= 0.5 * (1 + std::cos(pi * static_cast<double>(i - length) / release));
    // A slow shimmer keeps the pad from sounding like a test tone.
    double wobble = 1 + 0.12 * std::sin(twoPi * 0.7 * t);
    double l = std::sin(twoPi * hz * t) + 0.18 * std::sin(twoPi * 2 * hz * t);
    double r = std::sin(twoPi * hz * detune * t) + 0.18 * std::sin(twoPi * 2 * hz * detune * t);
    out.add(start + i, gain * env * wobble * l, gain * env * wobble * r);
  }
}

// A round plucked bass: a sine and a little of its octave, dying away.
void bass(Loop& out, std::size_t start, double hz, double gain) {
  const std::size_t length = static_cast<std::size_t>(1.5 * sampleRate);
  const double onset = 0.006 * sampleRate;
  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double env = std::min(1.0, static_cast<double>(i) / onset) * std::exp(-t / 0.55);
    double tail = std::min(1.0, static_cast<double>(length - i) / (0.15 * static_cast<double>(length)));
    double v = std::sin(twoPi * hz * t) + 0.3 * std::sin(twoPi * 2 * hz * t);
    out.add(start + i, gain * env * tail * v, gain * env * tail * v);
  }
}

// ---------------------------------------------------------------- room

// A small Schroeder reverb (parallel damped combs, then allpasses) run over the loop twice:
// the first pass fills the delay lines with the loop's own end, so the second pass, which is
// kept, has the last bar's tail under the first.
class Reverb {
 public:
  explicit Reverb(int spread) {
    for (int d : {1116, 1188, 1277, 1356}) combs_.push_back({std::vector<float>(static_cast<std::size_t>(d + spread))});
    for (int d : {556, 441}) allpasses_.push_back({std::vector<float>(static_cast<std::size_t>(d + spread))});
  }
  float step(float in) {
    float sum = 0;
    for (auto& c : combs_) {
      float out = c.line[c.at];
      c.low = out * (1 - damping) + c.low * damping;
      c.line[c.at] = in + c.low * feedback;
      c.at = (c.at + 1) % c.line.size();
      sum += out;
    }
    for (auto& a : allpasses_) {
      float delayed = a.line[a.at];
      float out = delayed - sum;
      a.line[a.at] = sum + delayed * 0.5f;
      a.at = (a.at + 1) % a.line.size();
      sum = out;
    }
    return sum * 0.25f;
  }

 private:
  static constexpr float feedback = 0.80f, damping = 0.35f;
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

void addRoom(std::vector<float>& channel, int spread, float wet) {
  Reverb room(spread);
  std::vector<float> dry = channel;
  for (float v : dry) room.step(v);
  for (std::size_t i = 0; i < dry.size(); ++i) channel[i] = dry[i] + wet * room.step(dry[i]);
}

// ---------------------------------------------------------------- the arrangement

Loop arrange() {
  Loop out;
  auto at = [](double beat) { return static_cast<std::size_t>(std::llround(beat * samplesPerBeat)); };

  // Bells carry the tune an octave up, gently swaying left and right; the second phrase adds
  // a quieter third below.
  double beat = 0;
  int index = 0;
  for (const Note& n : melody()) {
    double pan = (index++ % 2 == 0) ? -0.25 : 0.25;
    bell(out, at(beat), midiHz(n.pitch + 12), 0.30, pan);
    if (beat >= 16 && beat < 32) bell(out, at(beat), midiHz(thirdBelow(n.pitch) + 12), 0.13, -pan);
    beat += n.beats;
  }
  if (std::abs(beat - beatsInLoop) > 1e-9) {
    std::cerr << "bgSoundGen: the tune lasts " << beat << " beats, not " << beatsInLoop << "\n";
    std::exit(1);
  }

  // Pad and bass, one chord per half bar; the bass answers with the fifth on the off-beat.
  double chordBeat = 0;
  for (const Chord& c : harmony()) {
    for (int p : c.pad) padVoice(out, at(chordBeat), at(2), midiHz(p), 0.045);
    bass(out, at(chordBeat), midiHz(c.bass), 0.20);
    bass(out, at(chordBeat + 1), midiHz(c.bass + 7), 0.09);
    chordBeat += 2;
  }

  addRoom(out.left, 0, 0.22f);
  addRoom(out.right, 23, 0.22f);
  return out;
}

// ---------------------------------------------------------------- WAV file

void put16(std::ostream& f, std::uint16_t v) {
  f.put(static_cast<char>(v & 0xff));
  f.put(static_cast<char>(v >> 8));
}
void put32(std::ostream& f, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Writes the loop scaled so its loudest sample sits at `peak` of full scale. The file appears
// under its name only when it is whole.
bool writeWav(const std::string& path, const Loop& loop, double peak) {
  float loudest = 0;
  for (const auto* ch : {&loop.left, &loop.right})
    for (float v : *ch) loudest = std::max(loudest, std::abs(v));
  double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;

  const std::uint32_t channels = 2, bytesPerFrame = channels * 2;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(loopSamples) * bytesPerFrame;
  std::string temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, static_cast<std::uint16_t>(channels));
    put32(f, sampleRate);
    put32(f, sampleRate * bytesPerFrame);
    put16(f, static_cast<std::uint16_t>(bytesPerFrame));
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (std::size_t i = 0; i < loopSamples; ++i) {
      for (float v : {loop.left[i], loop.right[i]}) {
        long s = std::lround(v * scale);
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L))));
      }
    }
    f.flush();
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bgSoundGen OUTPUT.wav\n";
    return 2;
  }
  Loop loop = arrange();
  if (!writeWav(argv[1], loop, 0.6)) {
    std::cerr << "bgSoundGen: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
