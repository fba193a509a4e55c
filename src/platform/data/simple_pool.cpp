/*
 * Reuses copies of template objects, with one stack per template address held by the running
 * engine. Each copy carries a mark naming its template, which Despawn uses to find the right
 * stack. Stacks list only waiting copies, so one in use is known by its mark alone.
 */
#include "platform/data/simple_pool.hpp"

#include <unordered_map>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/instantiate.hpp"

namespace zr {
namespace {

struct Pool {
  std::vector<Ref<Object>> stack;
  Ref<Object> parent;
};

struct PoolTable : EngineModule {
  std::unordered_map<const Object*, Pool> pools;
};

PoolTable& Table() { return Engine::Current().Module<PoolTable>(); }

// A fresh inactive copy, marked with its template.
Object* MakeCopy(const Object* tmpl, Pool& pool, const std::function<void(Object&)>& place) {
  CloneMap map;
  std::unique_ptr<Object> copy = CloneTree(*tmpl, map);
  // Done before Adopt, so the copy joins the scene inactive and Spawn can place it before
  // activating it.
  copy->SetActive(false);
  copy->SetPoolTemplate(tmpl);
  return Engine::Current().Adopt(std::move(copy), pool.parent.Get(), place);
}

void DropDead(Pool& pool) {
  std::erase_if(pool.stack, [](const Ref<Object>& r) { return !r || r->IsDestroyed(); });
}

}  // namespace

void SimplePool::Preload(const Object* tmpl, int count, Object* parent) {
  if (!tmpl) return;
  Pool& pool = Table().pools[tmpl];
  // Without a parent given, the one from an earlier call stays.
  if (parent) pool.parent.Reset(parent);
  DropDead(pool);
  // Adds to what is waiting rather than filling up to it: two calls with 3 leave 6 if none was
  // taken.
  for (int i = 0; i < count; ++i) pool.stack.emplace_back(MakeCopy(tmpl, pool, {}));
}

Object* SimplePool::Spawn(const Object* tmpl, Vector3 position, float rotation) {
  if (!tmpl) {
    Log::Error("SimplePool::Spawn without a template");
    return nullptr;
  }
  Pool& pool = Table().pools[tmpl];
  Object* copy = nullptr;
  // Takes the latest returned copy first. Entries that died or were activated while waiting are
  // dropped for good.
  while (!pool.stack.empty() && !copy) {
    Object* candidate = pool.stack.back().Get();
    pool.stack.pop_back();
    if (candidate && !candidate->IsDestroyed() && !candidate->ActiveSelf()) copy = candidate;
  }
  if (!copy) copy = MakeCopy(tmpl, pool, {});
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetRotation(rotation);
  copy->SetActive(true);
  return copy;
}

void SimplePool::Despawn(Object* object) {
  if (!object || object->IsDestroyed()) return;
  const Object* tmpl = object->PoolTemplate();
  if (!tmpl) {
    Engine::Current().Destroy(object);
    return;
  }
  // A copy already waiting in its stack is not pushed twice.
  if (!object->ActiveSelf()) return;
  object->SetActive(false);
  Table().pools[tmpl].stack.emplace_back(object);
}

int SimplePool::Available(const Object* tmpl) {
  auto& pools = Table().pools;
  // Uses find because indexing would create an empty pool for each template asked about.
  auto it = pools.find(tmpl);
  if (it == pools.end()) return 0;
  DropDead(it->second);
  return static_cast<int>(it->second.stack.size());
}

}  // namespace zr
