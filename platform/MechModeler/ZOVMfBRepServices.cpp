// Answers questions about a feature's named result by comparing construction names. The name
// tables of the feature's report give each cell its names; DecodeMatching runs a predicate over
// them and turns the accepted cells into accesses. Generated builds that predicate from an input
// cell, and ZOVGetGeneratedBReps and ZOVMfGetBRepsFromKey rely on it. Cell lists hold one
// reference per cell, so functions that decode catch errors, release the list and rethrow. An
// optional resolver, shared by the whole process, supplies cells for elements that have no bodies
// of their own.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Topology services on named results: cells of inputs, generated faces, faces under a key, edges
// between faces, edge validity.
#include "ZOVMfBRepServices.h"
#include "ZOVMfFeatureTags.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "ZOVBrpScope.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVSpecObject.h"

namespace {

ZOVBaseUnknown* AsUnknown(ZOVSpecObject* iObject) { return static_cast<ZOVISpecObject*>(iObject); }

void ReleaseCells(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// The bodies of a spec object's geometry, in order (held by the list).
ZOVListValZOVBaseUnknown_var Bodies(ZOVSpecObject* iObject) {
  ZOVListValZOVBaseUnknown_var result;
  ZOVListValZOVBaseUnknown_var* bodies = iObject ? iObject->GetImplementationValue("ZOVBody") : nullptr;
  for (int i = 1; bodies && i <= bodies->Size(); ++i)
    if (dynamic_cast<ZOVBody*>((*bodies)[i].get())) result.Append((*bodies)[i]);
  // The list itself belongs to this function; the handles copied into the result keep the bodies.
  delete bodies;
  return result;
}

// The report of a feature holding a named result; throws as ZOVBRepDecode does otherwise.
ZOVMfProcReportExt* NamedReport(ZOVBaseUnknown* iFeature, ZOVSpecObject** oFeature) {
  // The checks run from feature to body to name table, each with its own error, and oFeature is
  // written only once all have passed.
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature);
  ZOVMfProcReportExt* report = f ? ZOVMfProcReportExt::Of(AsUnknown(f)) : nullptr;
  if (!report) ZOVThrow(new ZOVReportInternalError("MfBRepNoFeature"));
  std::string name = f->GetNameAsChar();
  if (!report->GetHeldBody(MfResultReport)) ZOVThrow(new ZOVReportInternalError("MfBRepNoResult", name.c_str()));
  if (!report->GetCurrentTable(MfResultReport))
    ZOVThrow(new ZOVReportInternalError("MfBRepNotNamed", name.c_str()));
  if (oFeature) *oFeature = f;
  return report;
}

// True when the name holds iArg as a whole construction argument: after '(' ',' or a key's ':', before
// ')' or ','.
bool HasArgument(const std::string& iName, const std::string& iArg) {
  if (iArg.empty()) return false;
  // The search resumes one character further, so a partial hit does not hide a whole one. For "b"
  // in "Cut(ab,b)", the hit at 5 follows 'a' and is refused; the hit at 7 lies between ',' and ')'
  // and is accepted.
  for (size_t p = iName.find(iArg); p != std::string::npos; p = iName.find(iArg, p + 1)) {
    char before = p ? iName[p - 1] : '\0';
    size_t end = p + iArg.size();
    char after = end < iName.size() ? iName[end] : '\0';
    if ((before == '(' || before == ',' || before == ':') && (after == ')' || after == ',')) return true;
  }
  return false;
}

// Decodes once per primary name the cells of the feature's result that the predicate accepts.
template <class Pred>
void DecodeMatching(ZOVBaseUnknown* iFeature, int iDimension, Pred iAccept, std::set<std::string>& ioSeen,
                    ZOVListValZOVBaseUnknown_var& ioAccesses) {
  ZOVSpecObject* f = nullptr;
  ZOVMfProcReportExt* report = NamedReport(iFeature, &f);
  ZOVBody* body = report->GetHeldBody(MfResultReport);
  const ZOVMfNameTable* table = report->GetCurrentTable(MfResultReport);
  int n = body->GetNbCells(iDimension);
  for (int i = 1; i <= n; ++i) {
    ZOVCell* c = body->GetCell(iDimension, i);
    const std::vector<std::string>* names = table->Find(c->GetPersistentTag());
    // Cells without a name cannot be decoded by name and are skipped, as are those whose first
    // name was already taken in this query.
    if (!names || names->empty() || ioSeen.count((*names)[0])) continue;
    bool accepted = false;
    // Any of the cell's names may satisfy the predicate, though only the first one serves to
    // detect duplicates.
    for (const std::string& name : *names) accepted = accepted || iAccept(ZOVMfNaming::Identity(name));
    if (!accepted) continue;
    // Recorded only after acceptance: a cell refused for one input cell must stay available when
    // the same set is used for the next one.
    ioSeen.insert((*names)[0]);
    ZOVIBRepAccess_var access = ZOVBRepDecode(c, AsUnknown(f));
    ioAccesses.Append(ZOVBaseUnknown_var(access.get()));
  }
}

// Null until a resolver is set; elements without bodies then have no cells.
ZOVMfElementCellsResolver gElementCells = nullptr;

// The cells of an element the resolver knows, and the body holding them; false when it knows none.
bool ResolvedCells(ZOVBaseUnknown* iElement, ZOVBody*& oBody, ZOVListPtrZOVCell& ioCells) {
  oBody = nullptr;
  // The resolver may have appended cells even when this returns false, so the caller releases the
  // list in both cases.
  return gElementCells && gElementCells(iElement, oBody, ioCells) && oBody;
}

// True when the name holds "<key>:@<k>/<dimension letter><position>" as a construction argument for
// some input position k: a cell of a body handed to the report as an input.
bool HasBodyInputArgument(const std::string& iName, const std::string& iKey, const std::string& iCellPart) {
  const std::string lead = iKey + ":@";
  for (size_t p = iName.find(lead); p != std::string::npos; p = iName.find(lead, p + 1)) {
    size_t q = p + lead.size();
    // The cast matters: isdigit is undefined for a negative char value.
    if (q >= iName.size() || !std::isdigit(static_cast<unsigned char>(iName[q]))) continue;
    while (q < iName.size() && std::isdigit(static_cast<unsigned char>(iName[q]))) ++q;
    if (iName.compare(q, iCellPart.size(), iCellPart) != 0) continue;
    const size_t end = q + iCellPart.size();
    const char before = p ? iName[p - 1] : '\0', after = end < iName.size() ? iName[end] : '\0';
    // With key "K" and part "/F2", "Lateral(K:@13/F2)" matches, while "Lateral(K:@13/F21)" does
    // not, because '1' follows the part. A ':' before the key is not accepted, unlike in
    // HasArgument.
    if ((before == '(' || before == ',') && (after == ')' || after == ',')) return true;
  }
  return false;
}

void Generated(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iInput, ZOVCell* iCell, const char* iKey,
               std::set<std::string>& ioSeen, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  // An empty name means the input's feature does not know the cell. With a real key the position
  // in a resolved body is tried instead; without one nothing is appended.
  std::string cellName = ZOVMfGetInputCellName(iInput, iCell).str();
  if (cellName.empty() && iKey && std::string(iKey) != MfKeyNone) {
    // A cell of a body the element's role resolves: named by its position in that body.
    ZOVBody* body = nullptr;
    ZOVListPtrZOVCell cells;
    const bool resolved = ResolvedCells(iInput, body, cells);
    // Only the body is needed from here on, not the cells.
    ReleaseCells(cells);
    if (!resolved) return;
    static const char kLetter[4] = {'V', 'E', 'F', 'C'};
    const int dimension = iCell->GetDimension();
    int at = 0;
    for (int i = 1; i <= body->GetNbCells(dimension) && !at; ++i)
      if (body->GetCell(dimension, i)->IsSameCell(iCell)) at = i;
    // Positions count from 1, so 0 means the cell is not in the body. The dimension bounds the
    // index into kLetter.
    if (!at || dimension < 0 || dimension > 3) return;
    // The third face of the body gives "/F3".
    const std::string key = iKey, part = std::string("/") + kLetter[dimension] + std::to_string(at);
    auto accept = [&](const std::string& name) { return HasBodyInputArgument(name, key, part); };
    DecodeMatching(iFeature, dimension + 1, accept, ioSeen, ioAccesses);
    return;
  }
  if (cellName.empty()) return;
  // Without a key, the cell name matches under whatever key it appears, since HasArgument accepts
  // ':' before it. With a key, "key:cell" must be an argument or open the name.
  std::string keyed = iKey && std::string(iKey) != MfKeyNone ? std::string(iKey) + ":" + cellName : std::string();
  auto accept = [&](const std::string& name) {
    return keyed.empty() ? HasArgument(name, cellName) : HasArgument(name, keyed) || name.rfind(keyed, 0) == 0;
  };
  // What a cell generates is sought one dimension higher: a vertex gives edges, an edge gives
  // faces.
  DecodeMatching(iFeature, iCell->GetDimension() + 1, accept, ioSeen, ioAccesses);
}

// Cells designated by an access or a reference in its own feature's result; appended with references.
void CellsOf(ZOVBaseUnknown* iObject, ZOVListPtrZOVCell& ioCells) {
  if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iObject)) {
    access->GetCells(ioCells);
  } else if (ZOVIMfBRep_var ref = ZOVIMfBRep_var(iObject)) {
    ref->ListCells(ZOVISpecObject_var(), ioCells);
  }
}

bool FeatureAndName(ZOVBaseUnknown* iObject, ZOVSpecObject*& oFeature, std::string& oName, int& oDimension) {
  if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iObject)) {
    // The feature can come out null although the function returns true; callers have to test it.
    oFeature = ZOVMfNaming::FeatureOf(access->GetFeature().get());
    oName = access->GetCellName().str();
    oDimension = access->GetDimension();
    return true;
  }
  if (ZOVIMfBRep_var ref = ZOVIMfBRep_var(iObject)) {
    oFeature = ZOVMfNaming::FeatureOf(ref->GetSelectingFeature().get());
    oName = ref->GetCellName().str();
    oDimension = ref->GetDimension();
    return true;
  }
  return false;
}

}  // namespace

// Replaces the previous resolver; null turns the lookup off.
void ZOVMfSetElementCellsResolver(ZOVMfElementCellsResolver iResolver) { gElementCells = iResolver; }

HRESULT ZOVMfGetElementCells(ZOVBaseUnknown* iElement, ZOVListPtrZOVCell& ioCells) {
  if (!iElement) return E_INVALIDARG;
  ZOVListValZOVBaseUnknown_var bodies;
  if (ZOVCell* cell = dynamic_cast<ZOVCell*>(iElement)) {
    // The caller owns one reference on each cell appended, including when the element is itself a
    // cell.
    cell->AddRef();
    ioCells.Append(cell);
    return S_OK;
  }
  if (dynamic_cast<ZOVBody*>(iElement)) bodies.Append(ZOVBaseUnknown_var(iElement));
  else bodies = Bodies(ZOVMfNaming::FeatureOf(iElement));
  if (bodies.Size() == 0) {
    ZOVBody* body = nullptr;
    return ResolvedCells(iElement, body, ioCells) ? S_OK : E_FAIL;
  }
  // The highest dimension is taken over all the bodies together: beside a body of dimension 3, a
  // wire body of dimension 1 contributes nothing.
  int dimension = -1;
  for (int i = 1; i <= bodies.Size(); ++i)
    dimension = std::max(dimension, dynamic_cast<ZOVBody*>(bodies[i].get())->GetHighestDimension());
  if (dimension < 0) return E_FAIL;
  for (int i = 1; i <= bodies.Size(); ++i) {
    ZOVBody* b = dynamic_cast<ZOVBody*>(bodies[i].get());
    for (int k = 1; k <= b->GetNbCells(dimension); ++k) {
      ZOVCell* c = b->GetCell(dimension, k);
      c->AddRef();
      ioCells.Append(c);
    }
  }
  return S_OK;
}

ZOVUnicodeString ZOVMfGetInputCellName(ZOVBaseUnknown* iInput, ZOVCell* iCell) {
  ZOVSpecObject* s = ZOVMfNaming::FeatureOf(iInput);
  if (!s || !iCell) return ZOVUnicodeString();
  unsigned int tag = iCell->GetPersistentTag();
  ZOVMfProcReportExt* ext = ZOVMfProcReportExt::Of(AsUnknown(s));
  // Recorded names come first, the result table before the shape table, so a position name is used
  // only for a cell that neither table names.
  if (ext)
    for (int type : {MfResultReport, MfShapeReport})
      if (const ZOVMfNameTable* t = ext->GetCurrentTable(type))
        if (const std::vector<std::string>* v = t->Find(tag))
          if (!v->empty()) return ZOVUnicodeString(ZOVMfNaming::Identity((*v)[0]).c_str());
  ZOVListValZOVBaseUnknown_var bodies = Bodies(s);
  for (int k = 1; k <= bodies.Size(); ++k) {
    ZOVBody* b = dynamic_cast<ZOVBody*>(bodies[k].get());
    for (int dim = 0; dim <= 3; ++dim)
      for (int p = 1; p <= b->GetNbCells(dim); ++p)
        if (b->GetCell(dim, p)->GetPersistentTag() == tag)
          return ZOVUnicodeString(ZOVMfNaming::PositionName(ext, k, dim, p).c_str());
  }
  return ZOVUnicodeString();
}

HRESULT ZOVGetGeneratedBReps(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iInput, ZOVCell* iCell,
                             ZOVListValZOVBaseUnknown_var& ioAccesses) {
  if (!iFeature || !iInput || !iCell) return E_INVALIDARG;
  std::set<std::string> seen;
  // The null key accepts the input cell under any key.
  Generated(iFeature, iInput, iCell, nullptr, seen, ioAccesses);
  return S_OK;
}

HRESULT ZOVMfGetBRepsFromKey(ZOVBaseUnknown* iFeature, const char* iKey, ZOVBaseUnknown* iInput,
                             ZOVListValZOVBaseUnknown_var& ioAccesses) {
  if (!iFeature || !iKey) return E_INVALIDARG;
  // One set serves all the input's cells, so a face generated by two of them is appended once.
  std::set<std::string> seen;
  if (iInput) {
    ZOVListPtrZOVCell cells;
    // An input without cells appends nothing and still gives S_OK.
    ZOVMfGetElementCells(iInput, cells);
    ZOVTry {
      for (ZOVCell* c : cells) Generated(iFeature, iInput, c, iKey, seen, ioAccesses);
    }
    ZOVCatch(ZOVError, e) {
      ReleaseCells(cells);
      ZOVRethrow(e);
    }
    ZOVEndTry;
    ReleaseCells(cells);
    return S_OK;
  }
  std::string key = iKey, prefix = key + ":";
  // Some keys also stand for a construction role, which is looked for in the names this feature
  // gave itself.
  std::string role;
  if (key == MfKeyTop || key == MfKeyTopGeometry) role = "End(";
  else if (key == MfKeyBottom || key == MfKeyBottomGeometry) role = "Start(";
  else if (key == MfKeyExtrudedFrom) role = "Lateral(" + prefix;
  ZOVSpecObject* f = nullptr;
  ZOVMfProcReportExt* report = NamedReport(iFeature, &f);
  // With naming identifier 12 and the role "End(", names starting with "#12:End(" are accepted;
  // the identifier keeps out the same role coming from another feature.
  std::string own = "#" + std::to_string(report->GetNamingIdentifier()) + ":" + role;
  auto accept = [&](const std::string& name) {
    return name.rfind(prefix, 0) == 0 || (!role.empty() && name.rfind(own, 0) == 0);
  };
  // Dimension 2: without an input, a key designates faces only.
  DecodeMatching(iFeature, 2, accept, seen, ioAccesses);
  return S_OK;
}

HRESULT ZOVBRepDecode(const ZOVListValZOVBaseUnknown_var& iFirst, const ZOVListValZOVBaseUnknown_var& iSecond,
                      ZOVBaseUnknown* iGeometricalElement, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  if (iFirst.Size() == 0 || iSecond.Size() == 0) return S_OK;
  ZOVIBRepAccess_var lead(iFirst[1].get());
  ZOVBaseUnknown_var feature(iGeometricalElement);
  // An explicit element decides the feature to decode in; otherwise the first access of the first
  // list does.
  if (!feature && lead) feature = ZOVBaseUnknown_var(lead->GetFeature().get());
  if (!feature) return E_INVALIDARG;
  ZOVListPtrZOVCell a, b, edges;
  for (int i = 1; i <= iFirst.Size(); ++i) CellsOf(iFirst[i].get(), a);
  for (int i = 1; i <= iSecond.Size(); ++i) CellsOf(iSecond[i].get(), b);
  for (ZOVCell* x : a)
    for (ZOVCell* y : b)
      if (!x->IsSameCell(y)) x->GetBody()->GetCommonCells(x, y, edges);
  ReleaseCells(a);
  ReleaseCells(b);
  std::set<std::string> seen;
  ZOVTry {
    for (ZOVCell* e : edges) {
      ZOVIBRepAccess_var access = ZOVBRepDecode(e, feature.get());
      // The same edge can be reached through several pairs, (x, y) and (y, x) for example; its
      // name lets it in once.
      if (seen.insert(access->GetCellName().str()).second) ioAccesses.Append(ZOVBaseUnknown_var(access.get()));
    }
  }
  ZOVCatch(ZOVError, e) {
    ReleaseCells(edges);
    ZOVRethrow(e);
  }
  ZOVEndTry;
  ReleaseCells(edges);
  return S_OK;
}

HRESULT ZOVMfGNServices::UnGroup(ZOVBaseUnknown* iBRep, ZOVBody* iBody, int iMode, ZOVListValZOVBaseUnknown_var& ioBReps) {
  ZOVIBRepAccess_var brep(iBRep);
  if (!brep || !iBody) return E_INVALIDARG;
  // The accesses returned are decoded in the feature holding iBody, not in the feature of iBRep.
  ZOVSpecObject* holder = ZOVMfFeatureHoldingBody(nullptr, iBody);
  if (!holder) ZOVThrow(new ZOVReportInternalError("MfBRepNoFeature"));
  ZOVListPtrZOVCell cells;
  brep->GetCells(cells);
  ZOVTry {
    std::set<std::string> seen;
    for (ZOVCell* c : cells) {
      // Mode 1 collects what each cell generated in the holder's result. Any other mode looks for
      // the cell itself in iBody and skips it when it is not there.
      if (iMode == 1) {
        ZOVListValZOVBaseUnknown_var made;
        ZOVGetGeneratedBReps(AsUnknown(holder), brep->GetFeature().get(), c, made);
        for (int i = 1; i <= made.Size(); ++i) {
          ZOVIBRepAccess_var m(made[i].get());
          // ZOVGetGeneratedBReps removes duplicates within one call only, so the set spans the
          // calls made for the different cells.
          if (m && seen.insert(m->GetCellName().str()).second) ioBReps.Append(made[i]);
        }
      } else if (ZOVCell* own = iBody->FindSameCell(c)) {
        ZOVIBRepAccess_var m = ZOVBRepDecode(own, AsUnknown(holder));
        if (seen.insert(m->GetCellName().str()).second) ioBReps.Append(ZOVBaseUnknown_var(m.get()));
      }
    }
  }
  ZOVCatch(ZOVError, e) {
    ReleaseCells(cells);
    ZOVRethrow(e);
  }
  ZOVEndTry;
  ReleaseCells(cells);
  return S_OK;
}

HRESULT ZOVBRepDecode(ZOVBaseUnknown* iGeometricalElement, const char* iKey, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  // The element is taken as the feature whose result is searched, with no input to restrict the
  // key.
  return ZOVMfGetBRepsFromKey(iGeometricalElement, iKey, nullptr, ioAccesses);
}

bool ZOVMfGetBRepIdentity(ZOVBaseUnknown* iObject, ZOVMfBRepIdentity& oIdentity) {
  std::string name;
  // Cleared first, so an object that is neither access nor reference leaves an empty identity and
  // not the caller's old values.
  oIdentity = ZOVMfBRepIdentity();
  if (!FeatureAndName(iObject, oIdentity.feature, name, oIdentity.dimension)) return false;
  ZOVMfNaming::SplitIdentity(name, oIdentity.core, oIdentity.suffix);
  return true;
}

int ZOVMfIsSameBRep(ZOVBaseUnknown* iFirst, ZOVBaseUnknown* iSecond) {
  ZOVMfBRepIdentity a, b;
  if (!ZOVMfGetBRepIdentity(iFirst, a) || !ZOVMfGetBRepIdentity(iSecond, b)) return 0;
  if (!a.feature || a.feature != b.feature || a.dimension != b.dimension || a.core != b.core) return 0;
  // An empty suffix matches any suffix, so the relation is not transitive: a bare core equals the
  // core with "x" and with "y", yet those two differ. Do not use it to sort or to key a map.
  return a.suffix.empty() || b.suffix.empty() || a.suffix == b.suffix ? 1 : 0;
}

int ZOVMfCheckBRep(ZOVBaseUnknown* iBRep, ZOVBaseUnknown* iFeature) {
  ZOVIMfBRep_var brep(iBRep);
  ZOVSpecObject* feature = ZOVSpecObject::NativeOf(iFeature);
  if (!brep || !feature) return 0;
  ZOVListValZOVISpecObject_var parents;
  // What the reference itself points at does not count: the feature must be made from it otherwise.
  ZOVMfMechanicalFeature::ListParents(feature, parents, ZOVSpecObject::NativeOf(iBRep));
  for (int i = 1; i <= parents.Size(); ++i) {
    ZOVISpecObject_var context = parents[i];
    // A parent that is a tool stands for its shape feature, and is skipped when it has none.
    if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(context.get())) context = tool->GetShapeFeature();
    if (!context) continue;
    ZOVListPtrZOVCell cells;
    const bool found = SUCCEEDED(brep->ListCells(context, cells)) && cells.Size();
    for (ZOVCell* c : cells) c->Release();
    // One parent in which the reference still decodes to a cell is enough.
    if (found) return 1;
  }
  return 0;
}

int ZOVMfBRepServices::GetDiezele(ZOVBaseUnknown* iObject) { return ZOVMfGetDiezele(iObject); }

HRESULT ZOVMfBRepServices::Completed(const ZOVISpecObject_var& iFeature, int iMode) {
  // Only validates its arguments: mode 0 and a non-null feature give S_OK, and nothing is changed.
  return iFeature && iMode == 0 ? S_OK : E_INVALIDARG;
}
