// Keeps named values for face cells in one process-wide map, keyed by the cell's factory and
// persistent tag. Both public methods resolve the given faces to cells through FaceCells, work
// under the same lock and give back the cell references when done. Writing also purges entries
// whose factory is gone, while reading merely passes over them.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMmrApplicativeAttributes.h"

#include <map>
#include <mutex>
#include <utility>

#include "ZOVBRepDecode.h"
#include "ZOVError.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVTopology.h"

namespace {

// The attributes of one face cell. The entry holds the cell, so its factory and tag stay its own.
struct FaceAttributes {
  ZOVVar<ZOVCell> cell;
  ZOVListValZOVUnicodeString names;
  ZOVListValZOVBaseUnknown_var values;
};

using Key = std::pair<const ZOVGeoFactory*, unsigned int>;

// Never destroyed: its cells are not released after the geometry is torn down at exit.
std::map<Key, FaceAttributes>& Store() {
  static auto* store = new std::map<Key, FaceAttributes>;
  return *store;
}

// Guards every access to Store(); the public methods hold it for their whole loop.
std::mutex& StoreLock() {
  static std::mutex lock;
  return lock;
}

// Drops the entries of factories that are gone (their tags may be given again by another).
void DropDeadFactories(std::map<Key, FaceAttributes>& ioStore) {
  for (auto it = ioStore.begin(); it != ioStore.end();)
    it = it->second.cell->GetFactory() ? std::next(it) : ioStore.erase(it);
}

// The face cells an element designates (one reference each): S_OK, E_FAIL when it designates none,
// E_INVALIDARG when it is no face access or reference.
HRESULT FaceCells(const ZOVBaseUnknown_var& iFace, ZOVListPtrZOVCell& oCells) {
  // Stays E_INVALIDARG when the element answers neither interface or its dimension is not 2, that
  // of a face.
  HRESULT rc = E_INVALIDARG;
  ZOVTry {
    if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iFace.get())) {
      rc = access->GetDimension() == 2 ? access->GetCells(oCells) : E_INVALIDARG;
    } else if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(iFace.get())) {
      rc = reference->GetDimension() == 2 ? ZOVBRepDecode(iFace.get(), nullptr, oCells) : E_INVALIDARG;
    }
  }
  ZOVCatch(ZOVError, error) {
    error->Flush();
    rc = E_FAIL;
  }
  ZOVEndTry;
  // A decoding that succeeds without yielding a cell counts as a failure, so callers can take the
  // first cell after S_OK.
  if (rc == S_OK && !oCells.Size()) rc = E_FAIL;
  return rc;
}

void Release(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

}  // namespace

HRESULT ZOVMmrApplicativeAttributes::GetAttributesOnFaces(const ZOVListValZOVBaseUnknown_var& iFaces,
                                                          std::vector<ZOVListValZOVUnicodeString>& oNames,
                                                          std::vector<ZOVListValZOVBaseUnknown_var>& oValues) {
  oNames.clear();
  oValues.clear();
  // Filled locally and moved out at the end, so a failure halfway leaves the caller's lists empty.
  std::vector<ZOVListValZOVUnicodeString> names;
  std::vector<ZOVListValZOVBaseUnknown_var> values;
  std::lock_guard<std::mutex> guard(StoreLock());
  auto& store = Store();
  for (const ZOVBaseUnknown_var& face : iFaces) {
    ZOVListPtrZOVCell cells;
    const HRESULT rc = FaceCells(face, cells);
    if (FAILED(rc)) return rc;
    names.emplace_back();
    values.emplace_back();
    ZOVCell* first = cells[1];
    auto found = store.find(Key(first->GetFactory(), first->GetPersistentTag()));
    // A new factory may sit at the address of a dead one and reuse its tags; the stored cell tells
    // whether the entry still belongs to a living factory.
    if (found != store.end() && found->second.cell->GetFactory()) {
      names.back() = found->second.names;
      values.back() = found->second.values;
    }
    Release(cells);
  }
  oNames = std::move(names);
  oValues = std::move(values);
  return S_OK;
}

HRESULT ZOVMmrApplicativeAttributes::SetAttributesOnFaces(const ZOVListValZOVBaseUnknown_var& iFaces,
                                                          const std::vector<ZOVListValZOVUnicodeString>& iNames,
                                                          const std::vector<ZOVListValZOVBaseUnknown_var>& iValues,
                                                          const ZOVRawCollint&) {
  const size_t count = (size_t)iFaces.Size();
  if (iNames.size() != count || iValues.size() != count) return E_INVALIDARG;
  // All sizes are checked before the lock is taken and the first entry written.
  for (size_t i = 0; i < count; ++i)
    if (iNames[i].Size() != iValues[i].Size()) return E_INVALIDARG;
  std::lock_guard<std::mutex> guard(StoreLock());
  auto& store = Store();
  DropDeadFactories(store);
  HRESULT answer = S_OK;
  for (size_t i = 0; i < count; ++i) {
    ZOVListPtrZOVCell cells;
    const HRESULT rc = FaceCells(iFaces[(int)i + 1], cells);
    if (rc == E_INVALIDARG) return rc;
    // The failure is remembered while the loop goes on, so the remaining faces still get their
    // attributes.
    if (FAILED(rc)) answer = E_FAIL;
    // A face split into two cells, tagged 7 and 9 say, gets two entries with the same names and
    // values.
    for (ZOVCell* cell : cells) {
      const Key key(cell->GetFactory(), cell->GetPersistentTag());
      if (!iNames[i].Size()) {
        store.erase(key);
        continue;
      }
      FaceAttributes& entry = store[key];
      // The entry takes its own hold on the cell, which therefore outlives the Release below.
      entry.cell = cell;
      entry.names = iNames[i];
      entry.values = iValues[i];
    }
    Release(cells);
  }
  return answer;
}
