// effectSoundGen: synthesises the game's sound effects, one short WAV file each.
//
// Every effect is made here from sine partials, glides and filtered noise: nothing is recorded
// or sampled. They are mixed over the music, so each is short, soft at the edges and no louder
// than the bells of the tune: a chime for an item taken, a knock for a use that worked, a low
// "uh-uh" for one that did not, a dull double knock for something not yet possible, a tick for
// a lock's cell, an arpeggio for a puzzle solved, a creak and clack for a lid or door, a blip for
// an item picked from the strip, whooshes for a panel, a scene and a page of the strip, and a
// fanfare for a level done.
//
// Output: 16-bit PCM WAV, 44100 Hz, mono, NAME.wav in OUTDIR for every effect below.
// Usage: effectSoundGen OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double pi = 3.141592653589793, twoPi = 2 * pi;

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

using Samples = std::vector<float>;

std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::llround(seconds * sampleRate)); }

void addAt(Samples& s, std::size_t i, double v) {
  if (i >= s.size()) s.resize(i + 1, 0.0f);
  s[i] += static_cast<float>(v);
}

// A tone from `at` seconds: its pitch glides from `hz` to `toHz`, a quick rise and an
// exponential fall; `partials` adds overtones at 2x, 3x ... with the given strengths.
void tone(Samples& s, double at, double seconds, double hz, double toHz, double amp, double attack, double decay,
          const std::vector<double>& partials = {}) {
  std::size_t start = samplesOf(at), n = samplesOf(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double f = hz + (toHz - hz) * std::min(1.0, t / seconds);
    phase += twoPi * f / sampleRate;
    double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    // The last few milliseconds fade to nothing, so no tone ends in a click.
    env *= std::min(1.0, (seconds - t) / 0.004);
    double v = std::sin(phase);
    for (std::size_t k = 0; k < partials.size(); ++k) v += partials[k] * std::sin(phase * static_cast<double>(k + 2));
    addAt(s, start + i, amp * env * v);
  }
}

// A bell: a few inharmonic partials that die away at their own rates.
void bell(Samples& s, double at, double hz, double amp, double ring = 0.5) {
  struct Partial { double ratio, strength, decay; };
  for (Partial p : {Partial{1, 1.0, 1.0}, Partial{2.01, 0.45, 0.55}, Partial{3.02, 0.22, 0.35}, Partial{4.17, 0.1, 0.2}})
    tone(s, at, ring * 2.2, hz * p.ratio, hz * p.ratio, amp * p.strength, 0.002, ring * p.decay);
}

// Noise through a band that moves from (low0, high0) to (low1, high1) Hz: one-pole filters on a
// fixed random sequence, so every build makes the same file. The envelope is a rise and a fall.
void noise(Samples& s, double at, double seconds, double amp, double low0, double high0, double low1, double high1,
           double attack, double decay, std::uint32_t seed) {
  std::size_t start = samplesOf(at), n = samplesOf(seconds);
  std::uint32_t x = seed * 2654435761u + 1;
  double lowState = 0, highState = 0;
  for (std::size_t i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    double white = static_cast<double>(x) / 4294967295.0 * 2 - 1;
    double t = static_cast<double>(i) / sampleRate, k = std::min(1.0, t / seconds);
    double high = high0 + (high1 - high0) * k, low = low0 + (low1 - low0) * k;
    double a = 1 - std::exp(-twoPi * high / sampleRate);  // below `high`
    double b = 1 - std::exp(-twoPi * low / sampleRate);   // what lies below `low` is taken out
    lowState += a * (white - lowState);
    highState += b * (lowState - highState);
    double env = std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (seconds - t) / 0.004);
    addAt(s, start + i, amp * env * (lowState - highState));
  }
}

// ---------------------------------------------------------------- the effects

Samples pickupChime() {  // an item taken: two bright notes, rising
  Samples s;
  bell(s, 0.0, midiHz(88), 0.5, 0.25);
  bell(s, 0.08, midiHz(95), 0.45, 0.35);
  return s;
}

Samples placeKnock() {  // a use that worked: a soft wooden knock and a glint
  Samples s;
  tone(s, 0, 0.18, 220, 150, 0.9, 0.002, 0.04, {0.3});
  noise(s, 0, 0.05, 0.5, 300, 2500, 300, 1500, 0.001, 0.012, 3);
  bell(s, 0.05, midiHz(96), 0.18, 0.2);
  return s;
}

Samples noTones() {  // a use that does not go: a soft, low "uh-uh"
  Samples s;
  tone(s, 0, 0.16, 330, 320, 0.55, 0.015, 0.12, {0.25, 0.1});
  tone(s, 0.17, 0.24, 262, 240, 0.55, 0.015, 0.14, {0.25, 0.1});
  return s;
}

Samples notYetKnock() {  // not possible yet: a dull double knock, as on a closed door
  Samples s;
  for (double at : {0.0, 0.12}) {
    tone(s, at, 0.12, 140, 95, 0.8, 0.002, 0.03);
    noise(s, at, 0.04, 0.35, 80, 900, 80, 500, 0.001, 0.01, 11 + static_cast<std::uint32_t>(at * 100));
  }
  return s;
}

Samples clickTick() {  // a lock's cell turned: a short tick
  Samples s;
  noise(s, 0, 0.03, 0.9, 1800, 9000, 1800, 6000, 0.0005, 0.004, 5);
  tone(s, 0, 0.04, 2600, 2200, 0.35, 0.0005, 0.006);
  return s;
}

Samples solvedArpeggio() {  // a puzzle solved: a rising arpeggio of bells
  Samples s;
  const double notes[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) bell(s, 0.09 * k, midiHz(notes[k]), 0.34, 0.45);
  return s;
}

Samples openCreak() {  // a lid or a door: a short creak, then the clack of it coming to rest
  Samples s;
  std::size_t n = samplesOf(0.32);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double f = 190 + 120 * t / 0.32 + 14 * std::sin(twoPi * 23 * t);
    phase += twoPi * f / sampleRate;
    // A narrow pulse, softened: a creak has many overtones but no edge.
    double v = std::tanh(3 * std::sin(phase)) * 0.5 + 0.3 * std::sin(3 * phase);
    double env = std::min(1.0, t / 0.04) * std::min(1.0, (0.32 - t) / 0.06);
    addAt(s, i, 0.22 * env * v);
  }
  tone(s, 0.3, 0.16, 180, 120, 0.8, 0.002, 0.035, {0.3});
  noise(s, 0.3, 0.06, 0.45, 200, 3000, 200, 1200, 0.001, 0.015, 7);
  return s;
}

Samples selectBlip() {  // an item picked from the strip: a soft blip
  Samples s;
  tone(s, 0, 0.12, 880, 1320, 0.5, 0.004, 0.05, {0.15});
  return s;
}

Samples panelWhoosh() {  // a panel sliding: a whoosh that swells and fades
  Samples s;
  noise(s, 0, 0.34, 0.9, 200, 900, 500, 3500, 0.12, 0.12, 13);
  return s;
}

Samples stepWhoosh() {  // another view: a short, soft whoosh
  Samples s;
  noise(s, 0, 0.2, 0.6, 300, 1200, 700, 3000, 0.05, 0.06, 17);
  return s;
}

Samples pageSwish() {  // a page of the strip: a quick swish, high and dry
  Samples s;
  noise(s, 0, 0.16, 0.7, 1200, 4000, 2500, 8000, 0.015, 0.04, 19);
  tone(s, 0.02, 0.08, 1100, 1500, 0.12, 0.003, 0.03);
  return s;
}

Samples completeFanfare() {  // a level done: a short fanfare of bells over a held chord
  Samples s;
  const double run[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) bell(s, 0.11 * k, midiHz(run[k] + 12), 0.3, 0.4);
  for (double note : {72.0, 76.0, 79.0, 84.0})
    tone(s, 0.44, 1.1, midiHz(note), midiHz(note), 0.12, 0.05, 0.5, {0.3, 0.1});
  bell(s, 0.44, midiHz(96), 0.35, 0.7);
  return s;
}

struct Effect {
  const char* name;
  std::function<Samples()> make;
};

const std::vector<Effect>& effects() {
  static const std::vector<Effect> all = {
      {"pickup", pickupChime}, {"place", placeKnock}, {"no", noTones},         {"notYet", notYetKnock}, {"click", clickTick},  {"solved", solvedArpeggio},
      {"open", openCreak},     {"select", selectBlip}, {"panel", panelWhoosh}, {"step", stepWhoosh},     {"page", pageSwish},    {"complete", completeFanfare},
  };
  return all;
}

// ---------------------------------------------------------------- WAV file

void put16(std::ostream& f, std::uint16_t v) {
  f.put(static_cast<char>(v & 0xff));
  f.put(static_cast<char>(v >> 8));
}
void put32(std::ostream& f, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Writes the samples scaled so the loudest sits at `peak` of full scale. The file appears under
// its name only when it is whole.
bool writeWav(const std::string& path, const Samples& samples, double peak) {
  float loudest = 0;
  for (float v : samples) loudest = std::max(loudest, std::abs(v));
  double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * 2;
  std::string temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, sampleRate);
    put32(f, sampleRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (float v : samples) {
      long s = std::lround(v * scale);
      put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L))));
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
    std::cerr << "usage: effectSoundGen OUTDIR\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  for (const Effect& e : effects()) {
    std::string path = std::string(argv[1]) + "/" + e.name + ".wav";
    // Softer than the music's peak: the effects play over it.
    if (!writeWav(path, e.make(), 0.45)) {
      std::cerr << "effectSoundGen: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
