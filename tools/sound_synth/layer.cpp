/*
 * Checks one layer of a recipe and synthesises it as a buffer of samples. Parse puts every setting
 * into range up front, and Render relies on that instead of checking again. Render then makes one
 * pass over time: glide and vibrato set the frequency, the running phase gives the wave, and the
 * result goes through filter, envelope, drive, crusher and finally gain with tremolo. The order
 * shapes the sound, since drive and crush act on the signal after the envelope has scaled it. The
 * oscillator, filter, noise and crusher state is local to the call, so rendering leaves the layer
 * unchanged.
 */
#include "layer.hpp"

#include <cmath>
#include <numbers>

#include "noise_generator.hpp"
#include "recipe_node.hpp"

namespace zr::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

Wave ParseWave(const RecipeNode& node) {
  const std::string name = node.String();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  // Fail does not return, so no value is needed after it.
  node.Fail("unknown wave \"" + name + "\" (expected sine, square, saw, triangle or noise)");
}

FilterType ParseFilterType(const RecipeNode& node) {
  const std::string name = node.String();
  if (name == "lowpass") return FilterType::LowPass;
  if (name == "highpass") return FilterType::HighPass;
  if (name == "bandpass") return FilterType::BandPass;
  node.Fail("unknown filter \"" + name + "\" (expected lowpass, highpass or bandpass)");
}

// Softens the jump of a saw or square edge so bright waves do not alias into hiss at
// low sample rates.
double PolyBlep(double phase, double step) {
  // The correction covers one step on either side of the wrap. A saw just before it is near 1 and
  // gets 1 subtracted, one just after is near -1 and gets 1 added, so both sides meet at 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Moves exponentially from `from` to `to` over `span` seconds, then stays at `to`.
double Glide(double from, double to, double t, double span) {
  // The early return also keeps a zero span out of the division. Both ends must be above zero for
  // the ratio: 200 to 800 Hz passes 400 Hz halfway.
  if (span <= 0.0 || t >= span) return to;
  return from * std::pow(to / from, t / span);
}

}  // namespace

Layer Layer::Parse(const RecipeNode& node, bool needs_duration) {
  node.ExpectObject({"wave", "start", "duration", "freq", "freq_end", "slide_time", "duty", "gain", "envelope",
                     "vibrato", "tremolo", "filter", "drive", "crush"});
  Layer layer;
  layer.m_wave = ParseWave(node.Child("wave"));
  layer.m_start = node.NumberIn("start", 0.0, 0.0, 60.0);
  // An instrument's layer without a duration stays unset here, and MusicRecipe::Render then uses
  // the note's own gate.
  if (needs_duration || node.Has("duration")) layer.m_duration = node.RequiredNumberIn("duration", 0.0, 60.0);
  if (layer.m_wave == Wave::Noise) {
    // Noise at a frequency is held for each period: gritty, pitched noise.
    layer.m_freq = node.NumberIn("freq", 0.0, 0.0, 48000.0);
  } else {
    layer.m_freq = node.RequiredNumberIn("freq", 1.0, 20000.0);
  }
  // With no freq_end the pitch stays put. A layer with a pitch must end at 1 Hz or more, while
  // unpitched noise may keep 0.
  layer.m_freq_end = node.NumberIn("freq_end", layer.m_freq, layer.m_freq > 0 ? 1.0 : 0.0, 48000.0);
  if (node.Has("slide_time")) layer.m_slide_time = node.RequiredNumberIn("slide_time", 0.0, 60.0);
  layer.m_duty = node.NumberIn("duty", 0.5, 0.05, 0.95);
  layer.m_gain = node.NumberIn("gain", 1.0, 0.0, 4.0);
  if (auto env = node.Optional("envelope")) layer.m_envelope = Envelope::Parse(*env);
  // Both share one shape and differ in the depth limit: tremolo stops at 1 so the level cannot go
  // below zero, vibrato at 24 semitones.
  for (auto [key, target] : {std::pair{"vibrato", &layer.m_vibrato}, std::pair{"tremolo", &layer.m_tremolo}}) {
    if (auto mod = node.Optional(key)) {
      mod->ExpectObject({"rate", "depth"});
      target->rate = mod->RequiredNumberIn("rate", 0.0, 1000.0);
      target->depth = mod->RequiredNumberIn("depth", 0.0, std::string(key) == "tremolo" ? 1.0 : 24.0);
    }
  }
  if (auto f = node.Optional("filter")) {
    f->ExpectObject({"type", "cutoff", "cutoff_end", "q"});
    Filter filter;
    filter.type = ParseFilterType(f->Child("type"));
    filter.cutoff = f->RequiredNumberIn("cutoff", 10.0, 24000.0);
    filter.cutoff_end = f->NumberIn("cutoff_end", filter.cutoff, 10.0, 24000.0);
    filter.q = f->NumberIn("q", 0.707, 0.1, 30.0);
    layer.m_filter = filter;
  }
  layer.m_drive = node.NumberIn("drive", 1.0, 1.0, 100.0);
  if (auto c = node.Optional("crush")) {
    c->ExpectObject({"bits", "rate"});
    layer.m_crush_bits = static_cast<int>(c->NumberIn("bits", 0, 0, 16));
    layer.m_crush_rate = c->NumberIn("rate", 0.0, 0.0, 48000.0);
  }
  return layer;
}

std::vector<float> Layer::Render(int sample_rate, double gate, double pitch_ratio, std::uint64_t seed) const {
  const double rate = sample_rate;
  const double length = gate + m_envelope.Release();
  const auto frames = static_cast<std::size_t>(std::ceil(length * rate));
  // Without a slide time the pitch glides over the whole sound, release included.
  const double slide_span = m_slide_time.value_or(length);
  std::vector<float> out(frames);

  NoiseGenerator noise(seed);
  std::optional<BiquadFilter> filter;
  if (m_filter) filter.emplace(m_filter->type, m_filter->q);
  const bool sweeps = m_filter && m_filter->cutoff_end != m_filter->cutoff;
  // Dividing by tanh(drive) keeps an input of 1 at 1, however strong the drive.
  const double drive_norm = m_drive > 1.0 ? std::tanh(m_drive) : 1.0;
  const double crush_levels = m_crush_bits > 0 ? std::pow(2.0, m_crush_bits - 1) : 0.0;
  const double crush_step = m_crush_rate > 0.0 ? m_crush_rate / rate : 1.0;

  double phase = 0.0;
  // Drawn for every wave, so even unpitched noise starts at the second number of its stream;
  // moving this draw changes the rendered bytes.
  double held_noise = noise.Bipolar();
  // Starts full so that the first sample is captured at once instead of playing the initial 0.
  double crush_phase = 1.0;
  double crushed = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double freq = Glide(std::max(m_freq, 1e-3), std::max(m_freq_end, 1e-3), t, slide_span) * pitch_ratio;
    if (m_vibrato.depth > 0.0) freq *= std::pow(2.0, m_vibrato.depth * std::sin(kTwoPi * m_vibrato.rate * t) / 12.0);
    // Capped at half a cycle per sample, so the phase passes 1 at most once per step and a single
    // subtraction wraps it.
    const double step = std::min(freq / rate, 0.5);

    double v = 0.0;
    switch (m_wave) {
      case Wave::Sine: v = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
      case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
      case Wave::Square: {
        v = phase < m_duty ? 1.0 : -1.0;
        v += PolyBlep(phase, step);
        // Shifts the phase so the falling edge at m_duty lands on 0, where PolyBlep can smooth it
        // like the rising one.
        v -= PolyBlep(std::fmod(phase + 1.0 - m_duty, 1.0), step);
        break;
      }
      case Wave::Noise:
        if (m_freq <= 0.0) {
          v = noise.Bipolar();
        } else {
          v = held_noise;
        }
        break;
    }
    // Adding up steps, rather than computing phase from t, keeps the wave continuous while the
    // frequency changes.
    phase += step;
    if (phase >= 1.0) {
      phase -= 1.0;
      if (m_wave == Wave::Noise) held_noise = noise.Bipolar();
    }

    if (filter) {
      // Recomputing the coefficients every few samples is smooth enough for a sweep.
      if (i == 0 || (sweeps && i % 16 == 0)) {
        // The first sample must set the cutoff before Process runs. The sweep spans the full
        // length and ignores slide_time.
        filter->SetCutoff(Glide(m_filter->cutoff, m_filter->cutoff_end, t, length), rate);
      }
      v = filter->Process(v);
    }
    v *= m_envelope.Level(t, gate);
    if (m_drive > 1.0) v = std::tanh(v * m_drive) / drive_norm;
    if (crush_levels > 0.0 || m_crush_rate > 0.0) {
      crush_phase += crush_step;
      if (crush_phase >= 1.0) {
        crush_phase -= 1.0;
        // With 4 bits there are 8 levels on each side of zero, so 0.3 becomes 2 / 8 = 0.25. The
        // value then holds until crush_phase fills again.
        crushed = crush_levels > 0.0 ? std::round(v * crush_levels) / crush_levels : v;
      }
      v = crushed;
    }
    double level = m_gain;
    // Starts at full level and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
    if (m_tremolo.depth > 0.0) level *= 1.0 - m_tremolo.depth * 0.5 * (1.0 - std::cos(kTwoPi * m_tremolo.rate * t));
    out[i] = static_cast<float>(v * level);
  }
  return out;
}

}  // namespace zr::synth
