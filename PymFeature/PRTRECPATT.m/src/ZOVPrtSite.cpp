// The site extension of a pattern's site feature: the table of instance states ("SitePosj": the
// two counts, then one value per position in the pattern's linear order) and its cache.
//
// The pattern is the site's father. From level 140 of NewPolarity1 every position has its value;
// below, the first position has none. A user pattern's table has one row; a position it loses
// takes its entry with it. "SitePosi" holds the (i, j, value) triples a user set.
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIUserPatt.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVIPrtSite.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtSite : public virtual ZOVIPrtSite {
  ZOVDeclareClass;

 public:
  ZOVPrtSite() = default;
  ~ZOVPrtSite() override = default;

  void SetValueInAttribute(int i, int j, int iValue) override {
    std::vector<int> table;
    if (!Read(Posj(), table)) return;
    const int k = Linear(i, j);
    if (k < 1 || k + 2 > (int)table.size()) return;
    table[k + 1] = iValue;
    Write(Posj(), table);
  }
  int GetValue(int i, int j) override {
    if (!_hasCache || _cache.empty()) {
      _hasCache = true;
      _cache.clear();
      int n1 = 0, n2 = 0;
      Counts(n1, n2);
      Init(n1, n2);
    }
    const int k = Linear(i, j);
    return k >= 1 && k + 2 <= (int)_cache.size() ? _cache[k + 1] : -1;
  }
  void RemoveSitePosi(int i, int j, int) override {
    std::vector<int> triples;
    if (!Read(Posi(), triples)) return;
    bool removed = false;
    for (size_t e = 0; e + 2 < triples.size();) {
      if (triples[e] == i && triples[e + 1] == j) {
        triples.erase(triples.begin() + e, triples.begin() + e + 3);
        removed = true;
      } else {
        e += 3;
      }
    }
    if (removed) {
      Write(Posi(), triples);
      _changed = 1;
    }
  }
  void ClearSitePosi() override {
    if (ZOVISpecAttrAccess_var access = Access()) access->UnsetAttributeValue(Posi());
    _changed = 1;
  }
  void PurgeSitePosi() override {
    std::vector<int> triples;
    if (!Read(Posi(), triples)) return;
    std::vector<size_t> starts;
    for (size_t e = 0; e + 2 < triples.size(); e += 3)
      if (triples[e + 2] != 0) starts.push_back(e);
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
      RemoveSitePosi(triples[*it], triples[*it + 1], triples[*it + 2]);
      _changed = 1;
    }
  }
  int GetNumberOfValues() override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return 0;
    std::vector<int> table;
    return Read(Posj(), table) ? (int)table.size() - 2 : -2;
  }
  HRESULT SetValue(int i, int j, int iValue) override {
    const int k = Linear(i, j);
    if (_hasCache && k >= 1 && k + 2 <= (int)_cache.size()) {
      _cache[k + 1] = iValue;
      _changed = 1;
    }
    return S_OK;
  }
  HRESULT Init(int iCount1, int iCount2) override {
    _changed = 0;
    if (ZOVPrtPatternBase::TooManyPositions(iCount1, iCount2)) return E_FAIL;
    if (iCount1 == 1 && iCount2 == 1) iCount1 = 2;
    const bool full = FullForm();
    const int values = iCount1 * iCount2 - (full ? 0 : 1);
    if (!Access()) return E_FAIL;
    std::vector<int> posi, posj;
    const bool hasPosi = Read(Posi(), posi), hasPosj = Read(Posj(), posj);
    if (!hasPosj) {
      if (!_hasCache) return E_FAIL;
      _cache.assign({iCount1, iCount2});
      _cache.insert(_cache.end(), values > 0 ? values : 0, -1);
      if (hasPosi)
        for (size_t e = 0; e + 2 < posi.size(); e += 3) {
          const int k = Linear(posi[e], posi[e + 1]);
          if (k >= 1 && k + 2 <= (int)_cache.size() && posi[e] <= iCount1 && posi[e + 1] <= iCount2)
            _cache[k + 1] = posi[e + 2];
        }
      _changed = 1;
      return S_OK;
    }
    if (!hasPosi && !_hasCache) return E_FAIL;
    _hasCache = true;
    _cache = posj;
    if (!hasPosi) PadFirstPosition(full, iCount1 * iCount2);
    return S_OK;
  }
  HRESULT ResetValues(int iCount1, int iCount2) override {
    std::vector<int> table;
    if (!Read(Posj(), table)) return S_OK;
    for (int e = 3; e <= iCount1 * iCount2 + 1 && e <= (int)table.size(); ++e)
      if (table[e - 1] != 0) table[e - 1] = -1;
    Write(Posj(), table);
    return S_OK;
  }
  // Reshapes the table to the pattern's counts. A position the grid gets back (outside the stored
  // iOld1 x iOld2) takes its value from "SitePosi", where the positions a user set are kept.
  HRESULT Resize() override;
  HRESULT ReleaseCache(int iSave) override {
    if (!_loaded) return S_OK;
    if (iSave == 1 && _hasCache && Access() && _changed) {
      Write(Posj(), _cache);
      _changed = 0;
    }
    _cache.clear();
    _hasCache = false;
    _loaded = 0;
    return S_OK;
  }
  HRESULT Load() override {
    if (_loaded) return S_OK;
    _cache.clear();
    _hasCache = Read(Posj(), _cache);
    if (_hasCache) {
      const int n1 = _cache.size() > 0 ? _cache[0] : 0, n2 = _cache.size() > 1 ? _cache[1] : 0;
      if (_cache.size() >= 2) PadFirstPosition(FullForm(), n1 * n2);
    }
    _hasCache = true;
    _loaded = 1;
    return S_OK;
  }
  // A user pattern's position leaves the table: its entry removed, the first count one fewer.
  HRESULT RemoveUserPosition(int i, int j) override {
    _changed = 0;
    if (!_hasCache || _cache.empty() || !ZOVIUserPatt_var(Pattern().get())) return E_FAIL;
    const int count1 = _cache[0];
    const int k = Linear(i, j);
    if (k < 1 || k + 2 > (int)_cache.size()) return E_FAIL;
    _cache.erase(_cache.begin() + k + 1);
    _cache[0] = count1 - 1;
    _changed = 1;
    return S_OK;
  }

  void RestoreTriples(int iOld1, int iOld2);

  // Test access: whether the cache differs from the table.
  int IsChanged() const { return _changed; }

 private:
  static ZOVISpecAttrKey* Posi() { return ZOVKeySetPym::GetKeySitePosi(); }
  static ZOVISpecAttrKey* Posj() { return ZOVKeySetPym::GetKeySitePosj(); }
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(GetImpl()); }
  ZOVISpecObject_var Pattern() {
    ZOVISpecObject_var site(GetImpl());
    return site ? site->GetFather() : ZOVISpecObject_var();
  }
  int Linear(int i, int j) {
    ZOVIPrtPattern_var pattern(Pattern().get());
    int k = 0;
    if (pattern) pattern->PlaneToLinearIdentification(i, j, k);
    return k;
  }
  void Counts(int& oFirst, int& oSecond) {
    oFirst = oSecond = 0;
    ZOVIPattern_var pattern(Pattern().get());
    if (pattern) pattern->GetNumberOfInstances(oFirst, oSecond);
  }
  // Every position has its value from level 140 of the pattern's configuration.
  bool FullForm() {
    ZOVISpecObject_var pattern = Pattern();
    if (!pattern) return false;
    int created = 0;
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(pattern, &created);
    if (!config) return false;
    if (created) config->AddModification(NewPolarity1);
    const bool full = config->GetModificationLevel(NewPolarity1) >= 140;
    config->Release();
    return full;
  }
  // A table of the shorter form read at a level of the longer: the first position gets its value.
  void PadFirstPosition(bool iFull, int iPositions) {
    if (iFull && (int)_cache.size() >= 2 && (int)_cache.size() < iPositions + 2) {
      _cache.insert(_cache.begin() + 2, -1);
      _changed = 1;
    }
  }
  bool Read(ZOVISpecAttrKey* iKey, std::vector<int>& oValues) {
    oValues.clear();
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return false;
    for (int e = 1, n = access->GetListSize(iKey); e <= n; ++e) oValues.push_back(access->GetInteger(iKey, e));
    return true;
  }
  void Write(ZOVISpecAttrKey* iKey, const std::vector<int>& iValues) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    access->UnsetAttributeValue(iKey);
    for (int v : iValues) access->SetInteger(iKey, v, 0);
  }

  std::vector<int> _cache;
  bool _hasCache = false;
  int _loaded = 0;
  int _changed = 0;
};

ZOVImplementClass(ZOVPrtSite, DataExtension, ZOVIPrtSite, "Site");
ZOVImplementBOA(ZOVIPrtSite, ZOVPrtSite);

HRESULT ZOVPrtSite::Resize() {
  _changed = 0;
  if (!_hasCache || _cache.size() < 2) return E_FAIL;
  int count1 = 0, count2 = 0;
  Counts(count1, count2);
  const int old1 = _cache[0];
  int old2 = _cache[1];
  const int stored2 = old2;
  if (_cache[0] != count1 || _cache[1] != count2) _changed = 1;
  _cache[0] = count1;
  _cache[1] = count2;
  const bool full = FullForm();
  // 0-based entry of the linear position m: m + base - 1 (m from 0 in the longer form, from 1 in
  // the shorter one).
  const int base = full ? 3 : 2;
  auto size = [&] { return (int)_cache.size(); };
  auto removeAt = [&](int iEntry) {  // 1-based
    if (iEntry >= 1 && iEntry <= size() && size() > 2) {
      _cache.erase(_cache.begin() + (iEntry - 1));
      _changed = 1;
    }
  };
  auto insertAt = [&](int iEntry) {  // 1-based, -1 inserted there
    if (iEntry < 3) iEntry = base + 1;
    if (iEntry > size() + 1) return;
    _cache.insert(_cache.begin() + (iEntry - 1), -1);
    _changed = 1;
  };
  if (count2 < old2) {
    // The rows count2 to old2 - 1 go.
    const int from = old1 * count2 + base;
    if (size() >= old1 * count2 + 1)
      while (size() >= from && size() > 2) removeAt(size());
    old2 = count2;
  }
  if (count1 < old1) {
    for (int row = old2 - 1; row >= 0; --row)
      for (int c = 0; c < old1 - count1; ++c)
        if (size() >= count1 * count2 + 1) removeAt(old1 * (row + 1) + base - 1 - c);
  } else if (count1 > old1) {
    int inserted = 0;
    for (int row = 0; row < old2; ++row)
      for (int c = 0; c < count1 - old1; ++c) insertAt(old1 * (row + 1) + inserted++ + base);
  }
  if (count2 > old2)
    for (int e = old2 * count1 + base; e <= count1 * count2 - 1 + base; ++e) insertAt(e);
  if (full && size() < count1 * count2 + 2) {
    _cache.insert(_cache.begin() + 2, -1);
    _changed = 1;
  }
  RestoreTriples(old1, stored2);
  return S_OK;
}

void ZOVPrtSite::RestoreTriples(int iOld1, int iOld2) {
  std::vector<int> triples;
  if (ZOVIUserPatt_var(Pattern().get()) || !Read(Posi(), triples)) return;
  const int count1 = _cache[0], count2 = _cache[1];
  for (size_t e = 0; e + 2 < triples.size(); e += 3) {
    const int i = triples[e], j = triples[e + 1];
    if ((i < iOld1 && j < iOld2) || i < 0 || j < 0 || i >= count1 || j >= count2) continue;
    const int k = Linear(i, j);
    if (k >= 1 && k + 2 <= (int)_cache.size() && _cache[k + 1] != triples[e + 2]) {
      _cache[k + 1] = triples[e + 2];
      _changed = 1;
    }
  }
}
