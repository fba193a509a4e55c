/*
 * Reads files and parses JSON, turning a failure into one readable line. TryParseJson sends the
 * text through GuardedSax, which forwards each event to the library's DOM builder and keeps one
 * frame per open list or object. Those frames serve both the depth limit and the path in an error.
 * ParseJsonText and ReadJsonFile add the logging.
 */
#include "platform/data/json_file.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/log.hpp"

namespace zr {
namespace {

using json = nlohmann::json;

// Builds the document like the library's own parser, and keeps the JSON path of the
// value at hand so that an error can say where it is.
class GuardedSax {
 public:
  explicit GuardedSax(json& root) : m_dom(root, false) {}

  bool null() { return Value() && m_dom.null(); }
  bool boolean(bool v) { return Value() && m_dom.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && m_dom.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && m_dom.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && m_dom.number_float(v, s); }
  bool string(json::string_t& v) { return Value() && m_dom.string(v); }
  bool binary(json::binary_t& v) { return Value() && m_dom.binary(v); }
  bool start_object(std::size_t n) { return Open(false) && m_dom.start_object(n); }
  bool key(json::string_t& k) {
    m_frames.back().key = k;
    return m_dom.key(k);
  }
  bool end_object() {
    m_frames.pop_back();
    return m_dom.end_object();
  }
  bool start_array(std::size_t n) { return Open(true) && m_dom.start_array(n); }
  bool end_array() {
    m_frames.pop_back();
    return m_dom.end_array();
  }
  bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& ex) {
    m_byte = position;
    std::string reason = ex.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    const std::size_t tag_end = reason.find("] ");
    if (tag_end != std::string::npos) reason = reason.substr(tag_end + 2);
    // Syntax errors carry a second prefix with the library's own line and column, cut here because
    // TryParseJson works out its own. A number out of range has no such prefix and keeps its text.
    if (reason.starts_with("parse error")) {
      const std::size_t colon = reason.find(": ");
      if (colon != std::string::npos) reason = reason.substr(colon + 2);
    }
    m_reason = reason;
    m_at = Path();
    return false;
  }

  std::size_t Byte() const { return m_byte; }
  const std::string& Reason() const { return m_reason; }
  const std::string& At() const { return m_at; }

 private:
  struct Frame {
    bool array = false;
    std::string key;
    std::size_t count = 0;
  };

  bool Value() {
    // A list counts the elements begun so far, so the current index is count - 1; an object goes
    // by its key instead.
    if (!m_frames.empty() && m_frames.back().array) ++m_frames.back().count;
    return true;
  }
  bool Open(bool array) {
    // A nested container is itself an element of its parent, so it is counted before its own frame
    // goes on. With 128 frames open the next one is refused; m_byte then stays 0, which tells
    // TryParseJson that there is no offset.
    Value();
    if (static_cast<int>(m_frames.size()) >= kMaxJsonDepth) {
      m_reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      m_at = Path();
      return false;
    }
    m_frames.push_back({array, {}, 0});
    return true;
  }
  std::string Path() const {
    std::string out;
    // For [1, {"a": [ the frames hold count 2, key a and count 0, which gives /1/a/0.
    for (const Frame& f : m_frames) out += "/" + (f.array ? std::to_string(f.count ? f.count - 1 : 0) : f.key);
    return out.empty() ? "/" : out;
  }

  nlohmann::detail::json_sax_dom_parser<json> m_dom;
  std::vector<Frame> m_frames;
  std::size_t m_byte = 0;
  std::string m_reason;
  std::string m_at;
};

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file yields an empty string rather than none, so it is the parser that reports it.
  ss << in.rdbuf();
  return ss.str();
}

std::optional<json> TryParseJson(const std::string& text, std::string& error) {
  json root;
  GuardedSax sax(root);
  // The last argument makes text after the first value an error too. On failure the partly built
  // root is dropped.
  if (json::sax_parse(text, &sax, json::input_format_t::json, true)) return root;
  // Turn the byte offset into a line and column people can find; a refused nesting
  // has no offset of its own, its path says where it is.
  std::string where;
  if (sax.Byte() > 0) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i + 1 < sax.Byte() && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    where = "line " + std::to_string(line) + ", column " + std::to_string(col);
  }
  if (sax.At() != "/" || where.empty()) where += (where.empty() ? "at " : ", at ") + sax.At();
  error = where + ": " + (sax.Reason().empty() ? "malformed JSON" : sax.Reason());
  return std::nullopt;
}

std::optional<json> ParseJsonText(const std::string& text, const std::string& source) {
  std::string error;
  auto j = TryParseJson(text, error);
  if (!j) Log::Error(source + ": " + error);
  return j;
}

std::optional<json> ReadJsonFile(const std::string& file) {
  auto text = ReadTextFile(file);
  if (!text) {
    Log::Error(file + ": cannot be read");
    return std::nullopt;
  }
  return ParseJsonText(*text, file);
}

}  // namespace zr
