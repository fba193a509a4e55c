/*
 * Turns parsed JSON into typed field values, reporting each mismatch through the LoadContext. The
 * readers that return bool build on one another: ReadColor uses ReadFloats for lists, which uses
 * ReadFloat, which uses ReadNumber. Object references go to a callback instead, at once for null
 * and templates but deferred for paths, whose targets may not exist yet.
 */
#include <cfloat>
#include <cmath>

#include "platform/data/fields.hpp"

namespace zr::fields_detail {

bool ReadNumber(const nlohmann::json& j, double& out, LoadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error("expected a number");
    return false;
  }
  out = j.get<double>();
  return true;
}

bool ReadFloat(const nlohmann::json& j, float& out, LoadContext& ctx) {
  double d = 0;
  if (!ReadNumber(j, d, ctx)) return false;
  // The negated comparison also rejects NaN. It comes before the cast because converting a double
  // beyond float range, such as 1e39, is undefined.
  if (!(std::fabs(d) <= FLT_MAX)) {
    ctx.Error("the number " + j.dump() + " is beyond the range of a float");
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool ReadInteger(const nlohmann::json& j, long long& out, long long min, long long max, LoadContext& ctx) {
  bool whole = true;
  bool in_range = false;
  // Unsigned is tested first because is_number_integer is true for unsigned values too, and one
  // above the long long range would turn negative if read as signed.
  if (j.is_number_unsigned()) {
    const auto u = j.get<nlohmann::json::number_unsigned_t>();
    in_range = max >= 0 && u <= static_cast<unsigned long long>(max);
    if (in_range) out = static_cast<long long>(u);
  } else if (j.is_number_integer()) {
    const long long n = j.get<long long>();
    in_range = n >= min && n <= max;
    if (in_range) out = n;
  } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    // Compared as doubles: a cast of a double beyond the range of long long is undefined.
    const double d = j.get<double>();
    // For a 64-bit field, max rounds up to 2^63 as a double, so the bound alone would admit a
    // value the cast cannot hold; the 9.2e18 test excludes it.
    in_range = d >= static_cast<double>(min) && d <= static_cast<double>(max) && std::fabs(d) < 9.2e18;
    if (in_range) out = static_cast<long long>(d);
  } else {
    whole = false;
  }
  if (!whole) {
    ctx.Error("expected a whole number");
  } else if (!in_range) {
    ctx.Error("the number " + j.dump() + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) +
              ")");
  }
  return whole && in_range;
}

bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max, LoadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    ctx.Error(min == max ? "expected a list of " + std::to_string(min) + " numbers"
                         : "expected a list of " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    JsonPathStep step(ctx, i);
    // A failure part-way leaves the earlier elements written to `out`, so pass a scratch array, as
    // ReadColor does, and copy it only on success.
    if (!ReadFloat(j[i], out[i], ctx)) return false;
  }
  return true;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ReadColor(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float ch[4] = {1, 1, 1, 1};
      bool ok = true;
      // Each pass reads one pair of digits after the '#', so i is 0, 2, 4 and, with nine
      // characters, 6. "#ff8000" gives 1, 128/255 and 0, and alpha keeps its initial 1.
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) ok = false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
      }
    }
    ctx.Error("expected a colour as \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return false;
  }
  float f[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, f, 3, 4, ctx)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

void ReadObjectReference(const nlohmann::json& j, LoadContext& ctx, std::function<void(Object*)> assign) {
  if (j.is_null()) {
    assign(nullptr);
    return;
  }
  // Exactly one key is allowed, so begin() is the path or template entry itself.
  if (!j.is_object() || j.size() != 1 || !(j.contains("path") || j.contains("template")) ||
      !j.begin().value().is_string()) {
    ctx.Error("expected {\"path\": \"...\"}, {\"template\": \"...\"} or null");
    return;
  }
  const std::string target = j.begin().value().get<std::string>();
  if (j.contains("template")) {
    Object* t = LoadTemplateErased(target);
    if (!t) ctx.Error("no template '" + target + "'");
    assign(t);
    return;
  }
  // Paths point into the tree being built: resolve once it is complete.
  ctx.Defer([target, assign = std::move(assign)](LoadContext& c) {
    // This runs after the reader has returned, so the closure holds its own target and callback;
    // whatever the callback points at must still be alive and in place. A path that finds nothing
    // reports an error and assigns null.
    Object* o = c.ResolvePath(target);
    if (!o) c.Error("no object at path '" + target + "'");
    assign(o);
  });
}

bool ReadResourceReference(const nlohmann::json& j, const char* key, std::string& path, LoadContext& ctx) {
  // contains comes before j[key] because indexing a const JSON object with an absent key is
  // undefined.
  if (!j.is_object() || j.size() != 1 || !j.contains(key) || !j[key].is_string()) {
    ctx.Error(std::string("expected {\"") + key + "\": \"...\"} or null");
    return false;
  }
  path = j[key].get<std::string>();
  return true;
}

}  // namespace zr::fields_detail
