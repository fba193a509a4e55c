#pragma once

// How a class describes its authored fields: the field codecs, the Fields collector
// and the registration macros. Include it from the .cpp that holds a class's Describe
// and ZR_REGISTER_CLASS; headers need only class_info.hpp.

#include <charconv>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/dump_json.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The authored range of a number field: a value outside it is an error naming the
// place, and the field takes the nearest bound. Counts of objects a component spawns
// carry one, so that no file can ask for a million coins.
template <class N>
struct Limits {
  N min;
  N max;
};
template <class N>
Limits<N> Within(N min, N max) {
  return {min, max};
}
// A number field with only a least value.
template <class N>
Limits<N> AtLeast(N min) {
  return {min, std::numeric_limits<N>::max()};
}

// Marks a field the game sets while it runs (a state, an aim, a flag): the dump shows
// it, but a file that sets it is an error, as an unknown field is.
struct DumpOnlyField {};
inline constexpr DumpOnlyField DumpOnly{};

namespace fields_detail {

template <class T>
concept Described = requires(Fields<T>& f) {
  T::Describe(f);
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
concept Loadable = requires(std::string_view p) {
  ResourceLoader<T>::Load(p);
};

// The shortest text that reads back as `n` (0.09 for 0.09f, not its double expansion).
template <class N>
std::string NumberText(N n) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, n).ptr);
}

bool ReadNumber(const nlohmann::json& j, double& out, LoadContext& ctx);
// A number that fits a float; beyond it is an error and `out` is left alone.
bool ReadFloat(const nlohmann::json& j, float& out, LoadContext& ctx);
// A whole number from `min` to `max`; outside it is an error and `out` is left alone.
bool ReadInteger(const nlohmann::json& j, long long& out, long long min, long long max, LoadContext& ctx);
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max, LoadContext& ctx);
bool ReadColor(const nlohmann::json& j, Color& out, LoadContext& ctx);
// Reads {"path": ...} or {"template": ...}; the callback gets the object (or none).
void ReadObjectReference(const nlohmann::json& j, LoadContext& ctx, std::function<void(Object*)> assign);
bool ReadResourceReference(const nlohmann::json& j, const char* key, std::string& path, LoadContext& ctx);

}  // namespace fields_detail

template <class V>
void ReadField(const nlohmann::json& j, V& v, LoadContext& ctx);
template <class V>
nlohmann::json WriteField(const V& v);
// A number read with an authored range (see Limits): outside it is an error naming
// the place, and the field takes the nearest bound.
template <class M>
void ReadFieldWithin(const nlohmann::json& j, M& field, Limits<M> limits, LoadContext& ctx);
template <class V>
void CopyField(const V& src, V& dst, const CloneMap& map);

template <class T>
std::vector<FieldInfo> DescribeFields();

// Collects the authored fields of class T (and of its bases through Base<B>()).
template <class T>
class Fields {
 public:
  Fields(std::vector<FieldInfo>& fields, std::vector<MethodInfo>& methods) : m_fields(fields), m_methods(methods) {}

  template <class M, class C>
  Fields& operator()(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = name;
    f.read = [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
      ReadField(j, static_cast<T*>(o)->*member, ctx);
    };
    f.write = [member](const void* o) { return WriteField(static_cast<const T*>(o)->*member); };
    f.copy = [member](const void* s, void* d, const CloneMap& map) {
      CopyField(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, map);
    };
    m_fields.push_back(std::move(f));
    return *this;
  }

  // A number field with an authored range (see Limits).
  template <class M, class C>
  Fields& operator()(const char* name, M C::*member, Limits<M> limits) {
    static_assert(std::is_base_of_v<C, T> && std::is_arithmetic_v<M>);
    operator()(name, member);
    m_fields.back().read = [member, limits](void* o, const nlohmann::json& j, LoadContext& ctx) {
      ReadFieldWithin(j, static_cast<T*>(o)->*member, limits, ctx);
    };
    return *this;
  }

  // A field of run-time state (see DumpOnly): written to the dump and copied into
  // clones, never read from a file.
  template <class M, class C>
  Fields& operator()(const char* name, M C::*member, DumpOnlyField) {
    operator()(name, member);
    m_fields.back().read = [](void*, const nlohmann::json&, LoadContext& ctx) {
      ctx.Error("run-time state: the game sets this field, a file cannot");
    };
    return *this;
  }

  // Includes the fields and methods of a base class.
  template <class B>
  Fields& Base() {
    static_assert(std::is_base_of_v<B, T>);
    std::vector<FieldInfo> base_fields;
    std::vector<MethodInfo> base_methods;
    Fields<B> sub(base_fields, base_methods);
    B::Describe(sub);
    for (FieldInfo& bf : base_fields) {
      FieldInfo f;
      f.name = bf.name;
      f.read = [r = bf.read](void* o, const nlohmann::json& j, LoadContext& ctx) {
        r(static_cast<B*>(static_cast<T*>(o)), j, ctx);
      };
      f.write = [w = bf.write](const void* o) { return w(static_cast<const B*>(static_cast<const T*>(o))); };
      f.copy = [c = bf.copy](const void* s, void* d, const CloneMap& map) {
        c(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(d)), map);
      };
      m_fields.push_back(std::move(f));
    }
    for (MethodInfo& bm : base_methods) {
      m_methods.push_back(
          {bm.name, [c = bm.call](void* o, const nlohmann::json& a) { c(static_cast<B*>(static_cast<T*>(o)), a); }});
    }
    return *this;
  }

  // A method that animation events may call by name.
  template <class C>
  Fields& Method(const char* name, void (C::*fn)()) {
    m_methods.push_back({name, [fn](void* o, const nlohmann::json&) { (static_cast<T*>(o)->*fn)(); }});
    return *this;
  }
  template <class C, class A>
  Fields& Method(const char* name, void (C::*fn)(A)) {
    m_methods.push_back({name, [fn, name = std::string(name)](void* o, const nlohmann::json& arg) {
                           std::decay_t<A> value{};
                           LoadContext ctx("animation event " + name);
                           if (!arg.is_null()) ReadField(arg, value, ctx);
                           (static_cast<T*>(o)->*fn)(value);
                         }});
    return *this;
  }

 private:
  std::vector<FieldInfo>& m_fields;
  std::vector<MethodInfo>& m_methods;
};

template <class T>
ClassInfo BuildClassInfo(const char* name) {
  ClassInfo info;
  info.name = name;
  if constexpr (fields_detail::Described<T>) {
    Fields<T> f(info.fields, info.methods);
    T::Describe(f);
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (!std::is_abstract_v<T>) info.make_component = [] { return std::make_unique<T>(); };
    info.from_component = [](Component* c) -> void* { return static_cast<T*>(c); };
  } else if constexpr (std::is_base_of_v<Asset, T>) {
    if constexpr (!std::is_abstract_v<T>) info.make_asset = [] { return std::make_unique<T>(); };
    info.from_asset = [](Asset* a) -> void* { return static_cast<T*>(a); };
  }
  return info;
}

template <class T>
const ClassInfo& ClassOf() {
  static const ClassInfo info = BuildClassInfo<T>(T::kClassName);
  return info;
}

// ---- codecs ----

template <class V>
void ReadField(const nlohmann::json& j, V& v, LoadContext& ctx) {
  using namespace fields_detail;
  if constexpr (std::is_same_v<V, bool>) {
    if (!j.is_boolean()) return ctx.Error("expected true or false");
    v = j.get<bool>();
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    using Whole = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
    static_assert(sizeof(Whole) < sizeof(long long) || std::is_signed_v<Whole>, "64-bit unsigned fields are not read");
    long long n = 0;
    if (ReadInteger(j, n, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max(), ctx)) {
      v = static_cast<V>(n);
    }
  } else if constexpr (std::is_same_v<V, float>) {
    ReadFloat(j, v, ctx);
  } else if constexpr (std::is_floating_point_v<V>) {
    double d = 0;
    if (ReadNumber(j, d, ctx)) v = static_cast<V>(d);
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!j.is_string()) return ctx.Error("expected a string");
    v = j.get<std::string>();
  } else if constexpr (std::is_same_v<V, Vector2>) {
    float f[2] = {0, 0};
    if (ReadFloats(j, f, 2, 2, ctx)) v = {f[0], f[1]};
  } else if constexpr (std::is_same_v<V, Vector3>) {
    float f[3] = {0, 0, 0};
    if (ReadFloats(j, f, 2, 3, ctx)) v = {f[0], f[1], f[2]};
  } else if constexpr (std::is_same_v<V, Color>) {
    ReadColor(j, v, ctx);
  } else if constexpr (IsVector<V>::value) {
    if (!j.is_array()) return ctx.Error("expected a list");
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      JsonPathStep step(ctx, i);
      ReadField(j[i], v[i], ctx);
    }
  } else if constexpr (IsRef<V>::value) {
    using Target = typename IsRef<V>::Target;
    V* slot = &v;
    ReadObjectReference(j, ctx, [slot, &ctx](Object* o) {
      if constexpr (std::is_same_v<Target, Object>) {
        slot->Reset(o);
      } else {
        Target* t = o ? o->template GetComponent<Target>() : nullptr;
        if (o && !t) ctx.Error("object '" + o->Name() + "' has no " + std::string(ClassOf<Target>().name));
        slot->Reset(t);
      }
    });
  } else if constexpr (std::is_pointer_v<V> && Loadable<std::remove_const_t<std::remove_pointer_t<V>>>) {
    using Target = std::remove_const_t<std::remove_pointer_t<V>>;
    std::string path;
    if (j.is_null()) {
      v = nullptr;
    } else if (ReadResourceReference(j, ResourceLoader<Target>::kReferenceKey, path, ctx)) {
      v = ResourceLoader<Target>::Load(path);
      if (!v) ctx.Error("no " + std::string(ResourceLoader<Target>::kReferenceKey) + " at '" + path + "'");
    }
  } else if constexpr (Described<V>) {
    if (!j.is_object()) return ctx.Error("expected an object");
    static const std::vector<FieldInfo> fields = DescribeFields<V>();
    for (auto it = j.begin(); it != j.end(); ++it) {
      JsonPathStep step(ctx, it.key());
      const FieldInfo* f = nullptr;
      for (const FieldInfo& x : fields) {
        if (x.name == it.key()) f = &x;
      }
      if (!f) {
        ctx.Error("unknown field");
        continue;
      }
      f->read(&v, it.value(), ctx);
    }
  } else {
    static_assert(sizeof(V) == 0, "this field type cannot be read from data");
  }
}

template <class M>
void ReadFieldWithin(const nlohmann::json& j, M& field, Limits<M> limits, LoadContext& ctx) {
  M value = field;
  ReadField(j, value, ctx);
  if (value < limits.min || value > limits.max) {
    const M bound = value < limits.min ? limits.min : limits.max;
    const std::string range =
        limits.max == std::numeric_limits<M>::max()
            ? "below " + fields_detail::NumberText(limits.min)
            : "outside " + fields_detail::NumberText(limits.min) + " to " + fields_detail::NumberText(limits.max);
    ctx.Error("the value " + fields_detail::NumberText(value) + " is " + range + "; limited to " +
              fields_detail::NumberText(bound));
    value = bound;
  }
  field = value;
}

template <class V>
nlohmann::json WriteField(const V& v) {
  using namespace fields_detail;
  if constexpr (IsVector<V>::value && !std::is_same_v<V, std::vector<bool>>) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(WriteField(e));
    return out;
  } else if constexpr (Described<V>) {
    static const std::vector<FieldInfo> fields = DescribeFields<V>();
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : fields) out[f.name] = f.write(&v);
    return out;
  } else {
    return ToDumpJson(v);
  }
}

template <class V>
void CopyField(const V& src, V& dst, const CloneMap& map) {
  using namespace fields_detail;
  if constexpr (IsVector<V>::value && !std::is_same_v<V, std::vector<bool>>) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) CopyField(src[i], dst[i], map);
  } else if constexpr (IsRef<V>::value) {
    using Target = typename IsRef<V>::Target;
    Target* t = src.Get();
    if constexpr (std::is_same_v<Target, Object>) {
      auto it = map.objects.find(t);
      dst.Reset(it != map.objects.end() ? it->second : t);
    } else {
      auto it = map.components.find(t);
      dst.Reset(it != map.components.end() ? static_cast<Target*>(it->second) : t);
    }
  } else if constexpr (Described<V>) {
    static const std::vector<FieldInfo> fields = DescribeFields<V>();
    for (const FieldInfo& f : fields) f.copy(&src, &dst, map);
  } else {
    dst = src;
  }
}

template <class T>
std::vector<FieldInfo> DescribeFields() {
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  Fields<T> f(fields, methods);
  T::Describe(f);
  return fields;
}

}  // namespace zr

#define ZR_CLASS_CONCAT_INNER(a, b) a##b
#define ZR_CLASS_CONCAT(a, b) ZR_CLASS_CONCAT_INNER(a, b)
// In the .cpp of a class that is not known by name (an abstract base, a test's own
// component): defines what ZR_CLASS declares.
#define ZR_DEFINE_CLASS(Type)                                                  \
  const ::zr::ClassInfo& Type::Class() const { return ::zr::ClassOf<Type>(); } \
  const std::string& Type::ClassName() const { return Class().name; }
// In the class's .cpp: makes the class known to scene and asset files by its name.
#define ZR_REGISTER_CLASS(Type) \
  ZR_DEFINE_CLASS(Type)         \
  static const bool ZR_CLASS_CONCAT(zr_registered_, __LINE__) = ::zr::ClassRegistry::Register(&::zr::ClassOf<Type>())
