// Turns a face, edge, vertex or volume of a feature's result into a reference that can be stored,
// and turns the reference back into cells. A reference is a spec object holding the feature and a
// cell name; decoding seeks that name in the result held at that moment. In the other direction
// ZOVBRepDecode makes an access from a cell, and the access's Featurize makes the reference
// through MakeReference. Decoded cells carry one reference each, which whoever receives them has
// to release. Decoding for other code also runs through an implementation handler installed near
// the end.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// B-rep references (extensions of the "MfBRep" types), the decoded accesses, and the decoding services.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "ZOVBRepDecode.h"
#include <set>

#include "ZOVBrpScope.h"
#include "ZOVClassMacros.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfPoint.h"
#include "ZOVIOrientation.h"
#include "ZOVIMfPropagation.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVIMfBorderFvertex.h"
#include "ZOVIMfWireFvertex.h"
#include "ZOVIBorderREdge.h"
#include "ZOVIFVertex.h"
#include "ZOVIREdge.h"
#include "ZOVIRSur.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMf3DGeometricalElement.h"
#include "ZOVMechModNames.h"
#include "ZOVMfBRepReroute.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVReportConnexityError.h"
#include "ZOVOccAccess.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopPropagation.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"
#include "ZOVSpecRoles.h"
#include "ZOVSpecTransient.h"
#include "ZOVDynCreateShellBody.h"
#include "ZOVDynCreateWireBody.h"

// These names are the late types of the references. The ZOVImplementClass lines repeat most of
// them as literals, so a renamed type has to be changed there too.
const char MfBRepType[] = "MfBRep";
const char MfRsurType[] = "MfRsur";
const char MfFsurType[] = "MfFsur";
const char MfRedgeType[] = "MfRedge";
const char MfBorderRedgeType[] = "MfBorderRedge";
const char MfWireRedgeType[] = "MfWireRedge";
const char MfFedgeType[] = "MfFedge";
const char MfFvertexType[] = "MfFvertex";
const char MfBorderFvertexType[] = "MfBorderFvertex";
const char MfWireFvertexType[] = "MfWireFvertex";
const char MfVolumeType[] = "MfVolume";
const char MfSuperWireRedgeType[] = "MfSuperWireRedge";

namespace {

// MakeReference sets the support, the cell name and the version. The other attributes are added
// when they are first written, so a reference may lack them.
const char kSupport[] = "Support";
const char kCellName[] = "CellName";
const char kVersion[] = "Version";
const char kInputOwner[] = "InputOwner";
const char kInputName[] = "InputName";
const char kElements[] = "Elements";
const char kSuperFlags[] = "SuperFlags";

// Declares the type tree during static initialization, fathers before sons. MfSuperWireRedge lies
// under MfWireRedge, which lies under MfRedge, so one object can be a subtype of several of these
// names; KindOfObject has to allow for that.
struct LateTypes {
  LateTypes() {
    ZOVDeclareLateType(MfBRepType, nullptr);
    ZOVDeclareLateType(MfRsurType, MfBRepType);
    ZOVDeclareLateType(MfFsurType, MfBRepType);
    ZOVDeclareLateType(MfRedgeType, MfBRepType);
    ZOVDeclareLateType(MfBorderRedgeType, MfRedgeType);
    ZOVDeclareLateType(MfWireRedgeType, MfRedgeType);
    ZOVDeclareLateType(MfSuperWireRedgeType, MfWireRedgeType);
    ZOVDeclareLateType(MfFedgeType, MfBRepType);
    ZOVDeclareLateType(MfFvertexType, MfBRepType);
    ZOVDeclareLateType(MfBorderFvertexType, MfFvertexType);
    ZOVDeclareLateType(MfWireFvertexType, MfFvertexType);
    ZOVDeclareLateType(MfVolumeType, MfBRepType);
  }
} g_lateTypes;

// Fixes one path up to ZOVBaseUnknown, by way of ZOVISpecObject. A null object stays null.
ZOVBaseUnknown* AsUnknown(ZOVSpecObject* iObject) { return static_cast<ZOVISpecObject*>(iObject); }

// Gives the type to create for a kind. A kind without a type gives null, on which MakeReference
// makes nothing.
const char* TypeOfKind(int iKind) {
  switch (iKind) {
    case MfBRepKindRsur: return MfRsurType;
    case MfBRepKindFsur: return MfFsurType;
    case MfBRepKindRedge: return MfRedgeType;
    case MfBRepKindBorderRedge: return MfBorderRedgeType;
    case MfBRepKindWireRedge: return MfWireRedgeType;
    case MfBRepKindFedge: return MfFedgeType;
    case MfBRepKindFvertex: return MfFvertexType;
    case MfBRepKindBorderFvertex: return MfBorderFvertexType;
    case MfBRepKindWireFvertex: return MfWireFvertexType;
    case MfBRepKindVolume: return MfVolumeType;
    default: return nullptr;
  }
}

int KindOfObject(ZOVSpecObject* iObject) {
  if (!iObject) return MfBRepKindNone;
  // The order matters: a derived type stands before its father. With MfRedge first, a border edge
  // would answer MfBRepKindRedge. MfSuperWireRedge has no row of its own and answers
  // MfBRepKindWireRedge through its father.
  static const std::pair<const char*, int> kinds[] = {
      {MfBorderRedgeType, MfBRepKindBorderRedge}, {MfWireRedgeType, MfBRepKindWireRedge},
      {MfRedgeType, MfBRepKindRedge},             {MfFedgeType, MfBRepKindFedge},
      {MfRsurType, MfBRepKindRsur},               {MfFsurType, MfBRepKindFsur},
      {MfBorderFvertexType, MfBRepKindBorderFvertex}, {MfWireFvertexType, MfBRepKindWireFvertex},
      {MfFvertexType, MfBRepKindFvertex},         {MfVolumeType, MfBRepKindVolume}};
  for (const auto& k : kinds)
    if (iObject->IsSubTypeOf(k.first)) return k.second;
  return MfBRepKindNone;
}

int DimensionOfKind(int iKind) {
  switch (iKind) {
    case MfBRepKindRsur:
    case MfBRepKindFsur: return 2;
    case MfBRepKindFvertex:
    case MfBRepKindBorderFvertex:
    case MfBRepKindWireFvertex: return 0;
    case MfBRepKindVolume: return 3;
    case MfBRepKindNone: return -1;
    // The edge kinds (plain, border, wire and functional) end here. A new kind of another
    // dimension needs a case of its own, else it counts as an edge.
    default: return 1;
  }
}

// The kind of a vertex: of a wire when none of its edges bounds a face, on a free border when one of
// its edges bounds one face only, else a plain vertex (a lone vertex too).
int KindOfVertex(ZOVCell* iVertex) {
  ZOVListPtrZOVCell edges;
  iVertex->GetBoundedCells(edges);
  bool border = false, onFace = false;
  for (ZOVCell* e : edges) {
    ZOVListPtrZOVCell faces;
    e->GetBoundedCells(faces);
    if (faces.Size() > 0) onFace = true;
    if (faces.Size() == 1) border = true;
  }
  // A border edge outweighs the others. A corner of a lone square sheet has two edges with one
  // face each and is a border vertex; a corner of a closed box has three edges with two faces each
  // and is a plain one. Without edges both flags stay false, and the size test keeps a lone vertex
  // from passing for one of a wire.
  if (border) return MfBRepKindBorderFvertex;
  return edges.Size() > 0 && !onFace ? MfBRepKindWireFvertex : MfBRepKindFvertex;
}

// The kind a cell of a body is featurized into.
int KindOfCell(ZOVCell* iCell, int iMode) {
  bool functional = (iMode & MfFunctionalBRep) != 0;
  // A null cell counts as dimension -1 and ends in the default. The functional mode changes the
  // answer for faces and edges; volumes and vertices keep their kind.
  switch (iCell ? iCell->GetDimension() : -1) {
    case 3: return MfBRepKindVolume;
    case 2: return functional ? MfBRepKindFsur : MfBRepKindRsur;
    case 0: return KindOfVertex(iCell);
    case 1: {
      if (functional) return MfBRepKindFedge;
      ZOVListPtrZOVCell faces;
      iCell->GetBoundedCells(faces);
      // No face makes a wire edge, one face a border edge, two or more a plain edge.
      return faces.Size() == 0 ? MfBRepKindWireRedge : faces.Size() == 1 ? MfBRepKindBorderRedge : MfBRepKindRedge;
    }
    default: return MfBRepKindNone;
  }
}

// Gives the message key of a failing status. A valid status has no key, so ThrowStatus must be
// called with a failing one.
const char* KeyOfStatus(int iStatus) {
  switch (iStatus) {
    case MfBRepBroken: return "MfBRepBroken";
    case MfBRepNoResult: return "MfBRepNoResult";
    case MfBRepNoFeature: return "MfBRepNoFeature";
    case MfBRepNotNamed: return "MfBRepNotNamed";
    default: return nullptr;
  }
}

std::string NameOf(ZOVSpecObject* iObject) { return iObject ? iObject->GetNameAsChar() : std::string(); }

// Cells of the feature's current result designated by a name: appended with a reference each.
int DecodeName(ZOVSpecObject* iFeature, const std::string& iName, int iDimension, ZOVListPtrZOVCell& ioCells,
               ZOVBody** oBody = nullptr) {
  if (oBody) *oBody = nullptr;
  ZOVMfProcReportExt* report = iFeature ? ZOVMfProcReportExt::Of(AsUnknown(iFeature)) : nullptr;
  // The tests tell the failures apart by how far the decoding gets: no report for the feature, a
  // report without body, a body without name table, and last a table that yields no cell of this
  // name and dimension (MfBRepBroken).
  if (!report) return MfBRepNoFeature;
  ZOVBody* body = report->GetHeldBody(MfResultReport);
  if (!body) return MfBRepNoResult;
  if (oBody) *oBody = body;
  if (!report->GetCurrentTable(MfResultReport)) return MfBRepNotNamed;
  int n = report->ListCellsNamed(ZOVUnicodeString(iName.c_str()), iDimension, ioCells, MfResultReport);
  return n > 0 ? MfBRepValid : MfBRepBroken;
}

// Gives back the reference each cell was listed with. The list is emptied as well, so that a
// second call on it releases nothing twice.
void ReleaseCells(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// 1 when one of the cells is an edge between two faces of its body (a sharp edge a fillet or a
// draft can use). The cells are released.
// The edge validity of decoded cells under a mode (ZOVREdgeValidity bits); the cells let go.
int ReleaseAndTellEdgeValid(ZOVListPtrZOVCell& ioCells, int iMode) {
  int valid = 0;
  for (ZOVCell* c : ioCells) {
    if (c->GetDimension() != 1) continue;
    // Without ZOVREdgeBetweenFaces it is enough that the cell is an edge. With it, an edge must
    // bound at least two faces. One fitting edge decides for the whole list: edges with one face
    // and with two faces together give 1.
    if (!(iMode & ZOVREdgeBetweenFaces)) {
      valid = 1;
      continue;
    }
    ZOVListPtrZOVCell faces;
    c->GetBoundedCells(faces);
    if (faces.Size() >= 2) valid = 1;
  }
  ReleaseCells(ioCells);
  return valid;
}

// 1 when the edge runs along the face's boundary, -1 against it, 0 when it does not bound it.
int OrientationInFace(ZOVCell* iEdge, ZOVCell* iFace) {
  // Walks the loops of the face, counting domains and cells from 1, until it meets the edge. The
  // first occurrence decides, also for an edge that the boundary runs through twice.
  int n = iFace->GetNbDomains();
  for (int d = 1; d <= n; ++d) {
    ZOVDomain* loop = iFace->GetDomain(d);
    int m = loop ? loop->GetNbCells() : 0;
    for (int k = 1; k <= m; ++k) {
      short o = 1;
      ZOVCell* e = loop->GetCell(k, &o);
      if (e && e->IsSameCell(iEdge)) return o >= 0 ? 1 : -1;
    }
  }
  return 0;
}

// Makes a stored reference in the container of the feature it selects. The name is written as
// given and not looked up in the result, so a wrong name shows only when the reference is decoded.
// Null without a feature or for a kind that has no type.
ZOVISpecObject_var MakeReference(ZOVSpecObject* iFeature, const std::string& iName, int iKind) {
  const char* type = TypeOfKind(iKind);
  if (!iFeature || !type) return ZOVISpecObject_var();
  ZOVSpecContainer* container = iFeature->GetContainer();
  ZOVSpecObject* made = ZOVSpecObject::Create(type, container);
  // The result has to take hold before the creation reference is released on the next line,
  // because made is still used further down.
  ZOVISpecObject_var result = ZOVSpecObject::Dispatch(made);
  static_cast<ZOVISpecObject*>(made)->Release();  // the container (or the _var) holds it now
  // The new object may already have these attributes, so each is added only when absent.
  if (!made->HasAttribute(ZOVSpecAttrKeyOf(kSupport))) made->AddAttribute(kSupport, tk_specobject, sp_IN);
  if (!made->HasAttribute(ZOVSpecAttrKeyOf(kCellName))) made->AddAttribute(kCellName, tk_string, sp_NEUTRAL);
  made->SetSpecObject(ZOVSpecAttrKeyOf(kSupport), AsUnknown(iFeature), 0, 0);
  made->SetString(ZOVSpecAttrKeyOf(kCellName), ZOVUnicodeString(iName.c_str()), 0);
  made->AddAttribute(kVersion, tk_double, sp_NEUTRAL);
  // New references are stamped with a version; GetVersion answers 0.0 for one that has no such
  // value.
  made->SetDouble(ZOVSpecAttrKeyOf(kVersion), MFBRepVersion_Dun3);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// References

class ZOVMfBRepImpl : public virtual ZOVIMfBRep, public virtual ZOVIFeaturize, public virtual ZOVILinkableObject {
 public:
  // ZOVILinkableObject
  ZOVISpecObject_var GetLinkedFeature() override { return GetSelectingFeature(); }
  ZOVIContainerOfDocument_var GetContainerOfDocument() override {
    return ZOVMfContainerOfDocument(GetSelectingFeature().get());
  }

  // ZOVIMfBRepFeature
  ZOVISpecObject_var GetSelectingFeature() override {
    // A reference whose support is missing or unset answers a null feature here, without an error.
    ZOVSpecObject* f = Feature();
    return f ? ZOVSpecObject::Dispatch(f) : ZOVISpecObject_var();
  }

  // Hands out a new list the caller deletes, with one reference per cell to release. A failing
  // status is thrown instead of returned, and the list is deleted first because ThrowStatus does
  // not come back. ListCells asks the same question and answers with a return code.
  ZOVListPtrZOVCell* GetCells(const ZOVISpecObject_var& iContext) override {
    auto* cells = new ZOVListPtrZOVCell;
    int status = Decode(iContext, *cells);
    if (status != MfBRepValid) {
      delete cells;
      ThrowStatus(status, iContext);
    }
    return cells;
  }

  // The other is a reference or a decoded access.
  int IsSameAs(ZOVBaseUnknown* iOther) override { return ZOVMfIsSameBRep(AsUnknown(Self()), iOther); }
  int IsSameBRep(ZOVBaseUnknown* iOther) override { return ZOVMfIsSameBRep(AsUnknown(Self()), iOther); }
  // Defined further down, since it needs AppendDecoded and the access classes.
  HRESULT GetBRepAccesses(const ZOVISpecObject_var& iContext, ZOVListValZOVBaseUnknown_var& ioAccesses) override;

  // ZOVIMfBRep
  ZOVUnicodeString GetCellName() override { return ZOVUnicodeString(CellName().c_str()); }
  // Read from the type of the reference and not from its cells, so the dimension is known even
  // when the reference does not decode.
  int GetDimension() override { return DimensionOfKind(GetBRepKind()); }
  int GetBRepKind() override { return KindOfObject(Self()); }

  // What comes back depends on the dimension: the faces of the shells for a volume, the
  // neighbouring faces for an edge, the selected cells themselves for a face or a vertex, where
  // iOption plays no part. The caller owns the list and one reference per cell. Like GetCells, it
  // throws when the reference does not decode.
  ZOVListPtrZOVCell* GetCellsByOption(int iOption) override {
    ZOVListPtrZOVCell* cells = GetCells(ZOVISpecObject_var());
    if (GetDimension() == 3) {
      // Volumes: the faces of their shells.
      auto* faces = new ZOVListPtrZOVCell;
      for (ZOVCell* v : *cells)
        for (int d = 1; d <= v->GetNbDomains(); ++d) {
          // A domain that is no shell gives a null cast, which ends the loop over its faces before
          // it starts.
          ZOVShell* shell = dynamic_cast<ZOVShell*>(v->GetDomain(d));
          for (int k = 1; shell && k <= shell->GetNbFaces(); ++k) {
            ZOVCell* f = shell->GetFace(k);
            // A face reached through more than one shell is listed, and referenced, once.
            if (f && !faces->Locate(f)) {
              f->AddRef();
              faces->Append(f);
            }
          }
        }
      // The volumes can be let go here, since each listed face has taken a reference of its own.
      ReleaseCells(*cells);
      delete cells;
      return faces;
    }
    if (GetDimension() != 1) return cells;
    // Edges: the faces beside them; both sides: those of side 1, then those of side 2.
    auto* faces = new ZOVListPtrZOVCell;
    for (int side = 1; side <= 2; ++side) {
      // Option 0 runs both passes and 1 or 2 runs one of them. Another value runs neither and
      // leaves the list empty.
      if (iOption != 0 && iOption != side) continue;
      for (ZOVCell* e : *cells) {
        ZOVListPtrZOVCell near;
        e->GetBoundedCells(near);
        for (ZOVCell* f : near) {
          const int o = OrientationInFace(e, f);
          // Side 1 takes the faces with orientation 1 or 0, side 2 those with -1. For o = -1 the
          // second comparison is false: it equals side == 1 only in the pass for side 2, so a face
          // belongs to one side.
          if ((side == 1) == (o >= 0) && !faces->Locate(f)) {
            f->AddRef();
            faces->Append(f);
          }
        }
      }
    }
    ReleaseCells(*cells);
    delete cells;
    return faces;
  }

  // The quiet counterpart of GetCells: a failing status becomes E_FAIL and the reason is dropped.
  // GetStatus gives the reason.
  HRESULT ListCells(const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioCells) override {
    return Decode(iContext, ioCells) == MfBRepValid ? S_OK : E_FAIL;
  }

  // Picks the feature by the same rule as Decode, so this is the body in which the name is sought.
  // No reference is added for the caller.
  ZOVBody* GetBRepBody(const ZOVISpecObject_var& iContext) override {
    ZOVSpecObject* c = Context(iContext);
    ZOVMfProcReportExt* report = c ? ZOVMfProcReportExt::Of(AsUnknown(c)) : nullptr;
    return report ? report->GetHeldBody(MfResultReport) : nullptr;
  }

  // Runs a full decoding and lets the cells go again. Since Decode may store a rerouted name,
  // asking for the status can also update the selection of the reference.
  int GetStatus(const ZOVISpecObject_var& iContext) override {
    ZOVListPtrZOVCell cells;
    int status = Decode(iContext, cells);
    ReleaseCells(cells);
    return status;
  }

  int IsValid(const ZOVISpecObject_var& iContext) override { return GetStatus(iContext) == MfBRepValid ? 1 : 0; }

  // Points the reference at another feature and name. The name is not checked against the result.
  // It is written only when the support was accepted, and the version and the input attribute stay
  // as they are.
  HRESULT SetSelection(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iCellName) override {
    ZOVSpecObject* self = Self();
    ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature);
    if (!self || !f) return E_INVALIDARG;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kSupport))) self->AddAttribute(kSupport, tk_specobject, sp_IN);
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kCellName))) self->AddAttribute(kCellName, tk_string, sp_NEUTRAL);
    HRESULT rc = self->SetSpecObject(ZOVSpecAttrKeyOf(kSupport), AsUnknown(f), 0, 0);
    if (SUCCEEDED(rc)) rc = self->SetString(ZOVSpecAttrKeyOf(kCellName), iCellName, 0);
    return rc;
  }

  // A reference without a stored version succeeds with 0.0. E_FAIL is kept for an extension
  // without a spec object behind it.
  HRESULT GetVersion(double& oVersion) override {
    ZOVSpecObject* self = Self();
    if (!self) return E_FAIL;
    oVersion = 0.0;
    ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(kVersion);
    if (self->HasAttribute(k) && self->TestAttributeValue(k)) self->GetDoubleValue(k, oVersion);
    return S_OK;
  }
  HRESULT SetVersion(double iVersion) override {
    ZOVSpecObject* self = Self();
    if (!self) return E_FAIL;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kVersion))) self->AddAttribute(kVersion, tk_double, sp_NEUTRAL);
    return self->SetDouble(ZOVSpecAttrKeyOf(kVersion), iVersion);
  }

  // Remembers an attribute by its owner and its name, not by pointer; GetInputAttribute looks it
  // up again on the owner each time. A null attribute clears both values, and decoding then goes
  // back to the selected feature.
  HRESULT SetInputAttribute(const ZOVISpecAttribute_var& iAttribute) override {
    ZOVSpecObject* self = Self();
    if (!self) return E_FAIL;
    ZOVISpecObject_var owner = iAttribute ? iAttribute->GetOwner() : ZOVISpecObject_var();
    // Tested before anything is added, so that a refused attribute leaves the reference unchanged.
    if (iAttribute && !owner) return E_FAIL;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kInputOwner))) self->AddAttribute(kInputOwner, tk_specobject, sp_NEUTRAL);
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kInputName))) self->AddAttribute(kInputName, tk_string, sp_NEUTRAL);
    if (!iAttribute) {
      self->UnsetAttributeValue(ZOVSpecAttrKeyOf(kInputOwner));
      return self->UnsetAttributeValue(ZOVSpecAttrKeyOf(kInputName));
    }
    HRESULT rc = self->SetSpecObject(ZOVSpecAttrKeyOf(kInputOwner), owner.get(), 0, 0);
    if (SUCCEEDED(rc)) rc = self->SetString(ZOVSpecAttrKeyOf(kInputName), iAttribute->GetName(), 0);
    return rc;
  }
  // Answers null as long as no owner is stored, and also when the stored object or name can no
  // longer be read. Context takes null as a sign to fall back on the selected feature.
  ZOVISpecAttribute_var GetInputAttribute() override {
    ZOVSpecObject* self = Self();
    ZOVISpecAttrKey* owner = ZOVSpecAttrKeyOf(kInputOwner);
    ZOVISpecAttrKey* name = ZOVSpecAttrKeyOf(kInputName);
    if (!self || !self->HasAttribute(owner) || !self->TestAttributeValue(owner) || !self->HasAttribute(name))
      return ZOVISpecAttribute_var();
    ZOVISpecObject_var holder(self->GetObject(owner, 0).get());
    ZOVUnicodeString key;
    if (!holder || FAILED(self->GetStringValue(name, key, 0))) return ZOVISpecAttribute_var();
    return holder->GetAttribute(key);
  }

  // ZOVIFeaturize
  ZOVISpecObject_var Featurize(const ZOVBaseUnknown_var& iContext, int iMode) override {
    // This mode makes an intersection edge feature from the first decoded cell, in the feature
    // that Context chooses. A reference of another dimension than 1, or one that does not decode,
    // gives null.
    if (iMode & MfFeaturizeAnyIntersection) {
      ZOVISpecObject_var context(iContext);
      ZOVListPtrZOVCell cells;
      ZOVISpecObject_var made;
      if (GetDimension() == 1 && Decode(context, cells) == MfBRepValid && cells.Size())
        made = CreateIntersectionEdgeAt(AsUnknown(Context(context)), cells[1]);
      for (ZOVCell* c : cells) c->Release();  // the body holds the cells
      return made;
    }
    // A reference is already a feature, so by default it answers itself and nothing is created.
    // Only MfDuplicateFeature asks for a second object.
    if (!(iMode & MfDuplicateFeature)) return ZOVSpecObject::Dispatch(Self());
    // The duplicate has the same support, name and kind. It starts without the input attribute,
    // which MakeReference does not copy.
    return MakeReference(Feature(), CellName(), GetBRepKind());
  }
  ZOVISpecObject_var GetBRepFeature() override { return ZOVSpecObject::Dispatch(Self()); }

 protected:
  // Reaches the spec object this extension stands on. What a reference knows is read from that
  // object's attributes, since the extension has no fields.
  ZOVSpecObject* Self() { return ZOVSpecObject::NativeOf(GetImpl()); }

  // The feature the reference was made on, whatever the context of a decoding. Null when no
  // support is stored, which Decode reports as MfBRepNoFeature.
  ZOVSpecObject* Feature() {
    ZOVSpecObject* self = Self();
    ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(kSupport);
    if (!self || !self->HasAttribute(k) || !self->TestAttributeValue(k)) return nullptr;
    return ZOVMfNaming::FeatureOf(self->GetObject(k, 0));
  }

  std::string CellName() {
    ZOVSpecObject* self = Self();
    ZOVUnicodeString s;
    if (self) self->GetStringValue(ZOVSpecAttrKeyOf(kCellName), s, 0);
    return s.str();
  }

  // Chooses the feature in whose result the name is sought: the given context first, then the
  // object held by the input attribute, then the selected feature. A reference made on A whose
  // input attribute now holds B is decoded in B when no context is given. A given context that
  // leads to no feature gives null, without trying the other two.
  ZOVSpecObject* Context(const ZOVISpecObject_var& iContext) {
    if (iContext) return ZOVMfNaming::FeatureOf(iContext);
    ZOVISpecAttribute_var input = GetInputAttribute();
    ZOVBaseUnknown_var held = input && input->HasValue() ? input->GetObject(0) : ZOVBaseUnknown_var();
    ZOVSpecObject* in = held ? ZOVMfNaming::FeatureOf(held.get()) : nullptr;
    return in ? in : Feature();
  }

  // The decoding that the other methods build on. It appends cells with one reference each and
  // returns a status instead of throwing. ZOVMfSuperWireRedgeImpl overrides it, and through it
  // changes the answers of the inherited methods.
  virtual int Decode(const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioCells) {
    // Needed even when a context is given: without a selected feature the reference selects
    // nothing.
    if (!Feature()) return MfBRepNoFeature;
    ZOVSpecObject* c = Context(iContext);
    if (!c) return MfBRepNoResult;
    const int status = DecodeName(c, CellName(), GetDimension(), ioCells);
    // A reference allowed to reroute finds its cell again by its place, under its new name.
    std::string renamed;
    // Rerouting is tried only after a failure and only in the selected feature itself, because the
    // new name is then stored as the reference's selection. A failure in another context returns
    // its status and leaves the stored name alone.
    if (status == MfBRepValid || c != Feature() || !ZOVMfBRepReroute::RerouteName(AsUnknown(Self()), AsUnknown(c), renamed))
      return status;
    ReleaseCells(ioCells);
    ioCells.RemoveAll();
    SetSelection(AsUnknown(c), ZOVUnicodeString(renamed.c_str()));
    return DecodeName(c, renamed, GetDimension(), ioCells);
  }

  // A broken name is reported with the name and the feature; the other failures name only the
  // feature.
  [[noreturn]] void ThrowStatus(int iStatus, const ZOVISpecObject_var& iContext) {
    std::string where = NameOf(Context(iContext));
    if (iStatus == MfBRepBroken) ZOVThrow(new ZOVReportInternalError("MfBRepBroken", CellName().c_str(), where.c_str()));
    ZOVThrow(new ZOVReportInternalError(KeyOfStatus(iStatus), where.c_str()));
  }

  // Cells in a context, cast to one cell class.
  template <class Cell>
  HRESULT Typed(const ZOVISpecObject_var& iContext, ZOVListPtr<Cell>& ioCells, ZOVRawCollint* ioOrientations = nullptr) {
    // Decodes into a list of its own and passes on the cells that are of the class asked for,
    // together with their references. The others are released here. A failed decoding adds nothing
    // to ioCells.
    ZOVListPtrZOVCell cells;
    if (Decode(iContext, cells) != MfBRepValid) {
      ReleaseCells(cells);
      return E_FAIL;
    }
    for (ZOVCell* c : cells) {
      if (Cell* t = dynamic_cast<Cell*>(c)) {
        ioCells.Append(t);
        if (ioOrientations) {
          ZOVListPtrZOVCell near;
          c->GetBoundedCells(near);
          // One orientation goes with each cell passed on, so both lists stay in step. It is taken
          // along the first neighbouring face; a wire edge has none and gets 1, as does an edge
          // not met in that face's loops.
          int o = near.Size() ? OrientationInFace(c, near[1]) : 1;
          ioOrientations->Append(o == 0 ? 1 : o);
        }
      } else {
        c->Release();
      }
    }
    return S_OK;
  }
};

// The orientation of the first face a face reference selects: -1 when its outer side is against
// its surface's normal, else 1; 0 when it selects none.
template <class Reference>
int FaceOrientation(Reference& iReference, const ZOVISpecObject_var& iContext) {
  ZOVListPtrZOVFace faces;
  if (FAILED(iReference.GetFaces(iContext, faces)) || faces.Size() == 0) return 0;
  short orientation = 1;
  // Read before the release below, after which the face may no longer be used.
  faces[1]->GetSurface(&orientation);
  for (ZOVFace* f : faces) f->Release();
  return orientation < 0 ? -1 : 1;
}

// Tells the orientation of the selected face as it lies in a given body, where the same face may
// be turned the other way. The face is looked up there by its shape. A null body asks about the
// result instead. 0 when the reference selects no face; a face the body does not hold throws.
template <class Reference>
int FaceOrientationInBody(Reference& iReference, ZOVBody* iBody) {
  if (!iBody) return FaceOrientation(iReference, ZOVISpecObject_var());
  ZOVListPtrZOVFace faces;
  if (FAILED(iReference.GetFaces(ZOVISpecObject_var(), faces)) || faces.Size() == 0) return 0;
  ZOVCell* inBody = ZOVOccFindCell(iBody, ZOVOccShape(faces[1]));
  // The face found in iBody is a cell of that body, so the decoded faces can be released before it
  // is read.
  for (ZOVFace* f : faces) f->Release();
  auto* face = dynamic_cast<ZOVFace*>(inBody);
  if (!face) ZOVThrow(new ZOVError("MfFaceNotInBody", "ZOVMechMod"));
  short orientation = 1;
  face->GetSurface(&orientation);
  return orientation < 0 ? -1 : 1;
}

// Face references add to the common decoding the cast to faces, the orientation and, through
// ListRSurs, the accesses of the faces.
class ZOVMfRsurImpl : public ZOVMfBRepImpl, public virtual ZOVIMfRsur, public virtual ZOVIOrientation {
  ZOVDeclareClass;

 public:
  HRESULT GetFaces(const ZOVISpecObject_var& iContext, ZOVListPtrZOVFace& ioFaces) override {
    return Typed(iContext, ioFaces);
  }
  HRESULT ListRSurs(const ZOVISpecObject_var& iContext, ZOVListPtrZOVIRSur& ioRSurs) override;
  int GetOrientation(const ZOVISpecObject_var& iContext) override { return FaceOrientation(*this, iContext); }
  int GetOrientationInBody(ZOVBody* iBody) override { return FaceOrientationInBody(*this, iBody); }
};

// The functional face kind answers faces and orientation as ZOVMfRsurImpl does, but offers no
// ListRSurs.
class ZOVMfFsurImpl : public ZOVMfBRepImpl, public virtual ZOVIMfFsur, public virtual ZOVIOrientation {
  ZOVDeclareClass;

 public:
  HRESULT GetFaces(const ZOVISpecObject_var& iContext, ZOVListPtrZOVFace& ioFaces) override {
    return Typed(iContext, ioFaces);
  }
  int GetOrientation(const ZOVISpecObject_var& iContext) override { return FaceOrientation(*this, iContext); }
  int GetOrientationInBody(ZOVBody* iBody) override { return FaceOrientationInBody(*this, iBody); }
};

// Edge references; the border, wire and super wire kinds derive from this class and inherit its
// answers about sharpness, validity and sides.
class ZOVMfRedgeImpl : public ZOVMfBRepImpl, public virtual ZOVIMfRedge, public virtual ZOVIREdge {
  ZOVDeclareClass;

 public:
  HRESULT GetEdges(const ZOVISpecObject_var& iContext, ZOVListPtrZOVEdge& ioEdges, ZOVRawCollint* ioOrientations) override {
    return Typed(iContext, ioEdges, ioOrientations);
  }
  // Tells 1 when all decoded edges are sharp, 0 as soon as one is not, and -1 when the reference
  // does not decode or selects no edge.
  int IsSharp(const ZOVIGeometricalElement_var& iElement) override {
    ZOVListPtrZOVCell cells;
    if (Decode(ZOVISpecObject_var(iElement.get()), cells) != MfBRepValid) return ReleaseCells(cells), -1;
    int sharp = -1;
    for (ZOVCell* c : cells) {
      auto* edge = dynamic_cast<ZOVEdge*>(c);
      if (!edge) continue;
      ZOVListPtrZOVCell faces;
      edge->GetBoundedCells(faces);
      // Sharpness is measured between exactly two faces; an edge with one face, or with three,
      // counts as not sharp.
      const bool two = faces.Size() == 2;
      const int answer = two ? ZOVTopEdgeSharpness(edge, dynamic_cast<ZOVFace*>(faces[1]),
                                                   dynamic_cast<ZOVFace*>(faces[2]), 0.0087266463)
                             : 0;
      // Once 0, the answer stays 0. Edges answering 1, 0, 1 take sharp from -1 to 1, then to 0,
      // and leave it there.
      sharp = answer == 1 && sharp != 0 ? 1 : 0;
    }
    ReleaseCells(cells);
    return sharp;
  }

  // ZOVIREdge
  int IsEdgeValid() override { return IsEdgeValidInContext(ZOVISpecObject_var(), ZOVREdgeDesignated | ZOVREdgeBetweenFaces); }
  int IsEdgeValidInContext(const ZOVISpecObject_var& iContext, int iMode) override {
    ZOVListPtrZOVCell cells;
    // A reference that does not decode is simply not valid; the failure is not thrown.
    if (Decode(iContext, cells) != MfBRepValid) return ReleaseCells(cells), 0;
    return ReleaseAndTellEdgeValid(cells, iMode);
  }
  // Makes a reference to the face on one side of the first decoded edge. Sides follow the rule of
  // GetCellsByOption: 1 for orientation 1 or 0, 2 for -1. The answer is null for another side
  // number, or when no face lies there, as on the open side of a border edge.
  ZOVILinkableObject_var GetElementOnSide(int iSide) override {
    ZOVILinkableObject_var element;
    if (iSide != 1 && iSide != 2) return element;
    ZOVListPtrZOVCell cells;
    if (Decode(ZOVISpecObject_var(), cells) != MfBRepValid || cells.Size() == 0) return ReleaseCells(cells), element;
    ZOVListPtrZOVCell near;
    cells[1]->GetBoundedCells(near);
    for (ZOVCell* f : near) {
      const int o = OrientationInFace(cells[1], f);
      if ((iSide == 1) == (o >= 0)) {
        element = ZOVILinkableObject_var(ZOVMfCreateBRep(AsUnknown(Feature()), f).get());
        break;
      }
    }
    ReleaseCells(cells);
    return element;
  }
};

class ZOVMfBorderRedgeImpl : public ZOVMfRedgeImpl, public virtual ZOVIMfBorderRedge {
  ZOVDeclareClass;

 public:
  // The face comes without a reference for the caller: GetBoundedCells lists neighbours without
  // adding one, unlike the decoding. Null when the reference does not decode or the edge has no
  // face.
  ZOVFace* GetBorderedFace(const ZOVISpecObject_var& iContext) override {
    ZOVListPtrZOVCell cells;
    if (Decode(iContext, cells) != MfBRepValid || cells.Size() == 0) {
      ReleaseCells(cells);
      return nullptr;
    }
    ZOVListPtrZOVCell faces;
    cells[1]->GetBoundedCells(faces);
    ReleaseCells(cells);
    return faces.Size() ? dynamic_cast<ZOVFace*>(faces[1]) : nullptr;
  }
};

class ZOVMfWireRedgeImpl : public ZOVMfRedgeImpl, public virtual ZOVIMfWireRedge {
  ZOVDeclareClass;

 public:
  // Searches the domains of the edge's body for the wire that contains the first decoded edge, and
  // stops at the first one found. Domains that are no wires are skipped. The wire is handed out
  // without an added reference.
  ZOVWire* GetWire(const ZOVISpecObject_var& iContext) override {
    ZOVListPtrZOVCell cells;
    ZOVWire* wire = nullptr;
    if (Decode(iContext, cells) == MfBRepValid && cells.Size()) {
      ZOVBody* body = cells[1]->GetBody();
      for (int d = 1; body && !wire && d <= body->GetNbDomains(); ++d) {
        ZOVWire* w = dynamic_cast<ZOVWire*>(body->GetDomain(d));
        for (int k = 1; w && k <= w->GetNbEdges(); ++k)
          if (w->GetEdge(k) && w->GetEdge(k)->IsSameCell(cells[1])) wire = w;
      }
    }
    ReleaseCells(cells);
    return wire;
  }
};

// A super B-rep of wire edges. Its elements are references it holds (attribute "Elements", inputs);
// the first gives it its selection. It decodes to the cells of all its elements; when it is also a
// propagation that can propagate, a decoding in the selected feature gives what the propagation
// resolves instead (the propagation reads the elements' cells through this same decoding, which
// meanwhile answers the elements' cells).
class ZOVMfSuperWireRedgeImpl : public ZOVMfWireRedgeImpl, public virtual ZOVIMfSuperBRep {
  ZOVDeclareClass;

 public:
  int GetNbElements() override { return Self() && Self()->HasAttribute(ZOVSpecAttrKeyOf(kElements)) ? Self()->GetListSize(ZOVSpecAttrKeyOf(kElements)) : 0; }

  ZOVBaseUnknown_var GetElement(int iPosition) override {
    ZOVListValZOVBaseUnknown_var elements;
    ListElements(elements);
    return iPosition >= 1 && iPosition <= elements.Size() ? elements[iPosition] : ZOVBaseUnknown_var();
  }

  // Positions count from 1. The range test also covers a reference without elements: the count is
  // then 0 and every position is refused before Self() is used.
  HRESULT RemoveElement(int iPosition) override {
    if (iPosition < 1 || iPosition > GetNbElements()) return E_INVALIDARG;
    return Self()->RemovePosition(ZOVSpecAttrKeyOf(kElements), iPosition);
  }

  // Needs a selection beforehand, since the cell is turned into a reference on the selected
  // feature. The first element therefore comes through AddElement, unless SetSelection was called.
  HRESULT AddCell(ZOVCell* iCell) override {
    ZOVSpecObject* f = Feature();
    if (!f || !iCell) return E_INVALIDARG;
    ZOVISpecObject_var reference = ZOVMfCreateBRep(AsUnknown(f), iCell, MfFeaturizeNone);
    return reference ? Append(reference) : E_FAIL;
  }

  // Takes a reference as it stands and turns a decoded access into one. Anything else is refused
  // with E_INVALIDARG.
  HRESULT AddElement(const ZOVBaseUnknown_var& iElement) override {
    ZOVISpecObject_var reference;
    if (ZOVIMfBRep_var(iElement)) {
      reference = ZOVISpecObject_var(iElement.get());
    } else if (ZOVIBRepAccess_var(iElement)) {
      if (ZOVIFeaturize_var featurize = ZOVIFeaturize_var(iElement)) reference = featurize->Featurize(NULL_var, MfFeaturizeNone);
    }
    // The object must not become its own element: decoding walks the elements and would call
    // itself without end.
    if (!reference || ZOVSpecObject::NativeOf(reference) == Self()) return E_INVALIDARG;
    // Asked before Append, which raises the count. The first element lends its feature and cell
    // name to this object, so that Feature() and CellName() have an answer.
    const bool first = GetNbElements() == 0;
    HRESULT rc = Append(reference);
    if (SUCCEEDED(rc) && first) {
      ZOVIMfBRep_var selection(reference.get());
      rc = SetSelection(selection->GetSelectingFeature().get(), selection->GetCellName());
    }
    return rc;
  }

  // Missing, unset and unreadable flags all answer MfSBNone.
  int GetFlags() override {
    ZOVSpecObject* self = Self();
    ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(kSuperFlags);
    int flags = MfSBNone;
    if (self && self->HasAttribute(k) && self->TestAttributeValue(k) && FAILED(self->GetIntegerValue(k, flags))) flags = MfSBNone;
    return flags;
  }

  HRESULT SetFlags(int iFlags) override {
    ZOVSpecObject* self = Self();
    if (!self) return E_FAIL;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kSuperFlags))) self->AddAttribute(kSuperFlags, tk_integer, sp_NEUTRAL);
    return self->SetInteger(ZOVSpecAttrKeyOf(kSuperFlags), iFlags, 0);
  }

 protected:
  int Decode(const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioCells) override {
    ZOVSpecObject* self = Self();
    ZOVIMfPropagation_var propagation(self ? AsUnknown(self) : nullptr);
    // The propagation is asked only without a context. The entry in Resolving ends the recursion:
    // while the propagation reads the cells of this same object, the inner call finds the entry,
    // skips this block and answers the elements' cells.
    if (!iContext && propagation && Resolving().count(self) == 0) {
      Resolving().insert(self);
      ZOVListValZOVBaseUnknown_var resolved;
      bool failed = false;
      ZOVTry {
        if (propagation->CanPropagate()) propagation->GetCells(nullptr, resolved, 0);
      }
      ZOVCatch(ZOVError, e) {
        // The error is stopped here so that the entry is erased below in either case. An entry
        // left behind would keep this object from resolving its propagation again.
        e->Flush();
        failed = true;
      }
      ZOVEndTry;
      Resolving().erase(self);
      int n = 0;
      for (int i = 1; !failed && i <= resolved.Size(); ++i)
        if (ZOVCell* c = dynamic_cast<ZOVCell*>(resolved[i].get())) {
          // The resolved list gives up its hold on return, so each cell takes the reference that
          // callers of Decode expect to release.
          c->AddRef();
          ioCells.Append(c);
          ++n;
        }
      // A propagation that fails or gives no cells is no failure of the reference: the elements'
      // own cells are used instead.
      if (n) return MfBRepValid;
    }
    ZOVListValZOVBaseUnknown_var elements;
    ListElements(elements);
    if (!elements.Size()) return MfBRepNoFeature;
    // One element that decodes makes the whole valid. With a broken first element and a sound
    // second one the answer is MfBRepValid with the cells of the second; when both fail, the
    // status of the first is reported.
    int status = MfBRepBroken, found = 0;
    for (int i = 1; i <= elements.Size(); ++i) {
      ZOVIMfBRep_var element(elements[i]);
      // An object in the list that is no B-rep reference is passed over.
      if (!element) continue;
      int s = element->GetStatus(iContext);
      if (s == MfBRepValid && SUCCEEDED(element->ListCells(iContext, ioCells)))
        ++found;
      else if (i == 1)
        status = s;
    }
    return found ? MfBRepValid : status;
  }

 private:
  // The super B-reps whose propagation is resolving (a code extension keeps no state of its own).
  static std::set<ZOVSpecObject*>& Resolving() {
    // One set serves all super B-reps, which is why the entries are the spec objects themselves.
    static std::set<ZOVSpecObject*> s_resolving;
    return s_resolving;
  }

  void ListElements(ZOVListValZOVBaseUnknown_var& oElements) {
    ZOVSpecObject* self = Self();
    if (self && self->HasAttribute(ZOVSpecAttrKeyOf(kElements))) self->ListObjects(ZOVSpecAttrKeyOf(kElements), oElements);
  }

  // Creates the list attribute with the first element. Checks on what may be added are made by the
  // callers.
  HRESULT Append(const ZOVISpecObject_var& iReference) {
    ZOVSpecObject* self = Self();
    if (!self) return E_FAIL;
    if (!self->HasAttribute(ZOVSpecAttrKeyOf(kElements))) self->AddAttribute(kElements, tk_list, tk_specobject, sp_IN);
    return self->SetSpecObject(ZOVSpecAttrKeyOf(kElements), iReference.get(), 0);
  }
};

// A functional edge gives its edges and their orientations, but does not answer ZOVIREdge: sides,
// validity and sharpness are offered by ZOVMfRedgeImpl and its sons.
class ZOVMfFedgeImpl : public ZOVMfBRepImpl, public virtual ZOVIMfFedge {
  ZOVDeclareClass;

 public:
  HRESULT GetEdges(const ZOVISpecObject_var& iContext, ZOVListPtrZOVEdge& ioEdges, ZOVRawCollint* ioOrientations) override {
    return Typed(iContext, ioEdges, ioOrientations);
  }
};

class ZOVMfFvertexImpl : public ZOVMfBRepImpl, public virtual ZOVIMfFvertex, public virtual ZOVIMfPoint {
  ZOVDeclareClass;

 public:
  HRESULT GetVertices(const ZOVISpecObject_var& iContext, ZOVListPtrZOVVertex& ioVertices) override {
    return Typed(iContext, ioVertices);
  }
  // A vertex reference is a point element: the first vertex it selects.
  ZOVVertex_var GetVertex() override {
    ZOVListPtrZOVVertex vertices;
    if (FAILED(Typed(ZOVISpecObject_var(), vertices)) || vertices.Size() == 0) return ZOVVertex_var();
    // The answer takes its own hold on the vertex before the loop gives back all decoded
    // references.
    ZOVVertex_var first(vertices[1]);
    for (ZOVVertex* v : vertices) v->Release();
    return first;
  }
};

// Border and wire vertices add an interface that tells the kind; decoding and the point answer
// come from ZOVMfFvertexImpl.
class ZOVMfBorderFvertexImpl : public ZOVMfFvertexImpl, public virtual ZOVIMfBorderFvertex {
  ZOVDeclareClass;
};

class ZOVMfWireFvertexImpl : public ZOVMfFvertexImpl, public virtual ZOVIMfWireFvertex {
  ZOVDeclareClass;
};

class ZOVMfVolumeImpl : public ZOVMfBRepImpl, public virtual ZOVIMfVolume {
  ZOVDeclareClass;

 public:
  // Sorts by dimension, where Typed sorts by class, because volumes are handed out as plain cells.
  // The references pass to the caller.
  HRESULT GetVolumes(const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioVolumes) override {
    ZOVListPtrZOVCell cells;
    if (Decode(iContext, cells) != MfBRepValid) {
      ReleaseCells(cells);
      return E_FAIL;
    }
    for (ZOVCell* c : cells) {
      if (c->GetDimension() == 3)
        ioVolumes.Append(c);
      else
        c->Release();
    }
    return S_OK;
  }
};

// A face reference's geometry: the surface of the first face it selects on its feature's result.
class ZOVMfFaceGeomExt : public virtual ZOVIMfGeom {
  ZOVDeclareClass;

 public:
  // Decodes with no context, so an object held by the input attribute is preferred to the selected
  // feature. Faces without a surface are passed over, and the answer is null when nothing decodes.
  ZOVBaseUnknown_var GetBodyResult() override {
    ZOVListPtrZOVCell cells;
    ZOVBaseUnknown_var out;
    if (SUCCEEDED(ZOVBRepDecode(GetImpl(), nullptr, cells)))
      for (ZOVCell* c : cells)
        if (auto* face = dynamic_cast<ZOVFace*>(c))
          if (!out && face->GetSurface()) out = ZOVBaseUnknown_var(face->GetSurface());
    // Let go only now, after out has taken hold of the surface.
    for (ZOVCell* c : cells) c->Release();
    return out;
  }
};

// The four interfaces that each reference type answers. Every implementation class gets its own
// rows, derived ones too: MfBorderRedge lists ZOVIMfRedge and ZOVIREdge again, bound to its own
// class, beside ZOVIMfBorderRedge. A new kind needs the same set.
#define ZOV_BREP_ROWS(Cls)                 \
  ZOVImplementBOA(ZOVIMfBRepFeature, Cls); \
  ZOVImplementBOA(ZOVIMfBRep, Cls);        \
  ZOVImplementBOA(ZOVIFeaturize, Cls);     \
  ZOVImplementBOA(ZOVILinkableObject, Cls)

ZOVImplementClass(ZOVMfRsurImpl, CodeExtension, ZOVBaseUnknown, "MfRsur");
ZOV_BREP_ROWS(ZOVMfRsurImpl);
ZOVImplementBOA(ZOVIMfRsur, ZOVMfRsurImpl);
ZOVImplementBOA(ZOVIOrientation, ZOVMfRsurImpl);
ZOVImplementClass(ZOVMfFsurImpl, CodeExtension, ZOVBaseUnknown, "MfFsur");
ZOV_BREP_ROWS(ZOVMfFsurImpl);
ZOVImplementBOA(ZOVIMfFsur, ZOVMfFsurImpl);
ZOVImplementBOA(ZOVIOrientation, ZOVMfFsurImpl);
// One extension serves both face types, so the geometry of a face is found in the same way for
// each.
ZOVImplementClassExtending(ZOVMfFaceGeomExt, CodeExtension, ZOVBaseUnknown, "MfRsur", "MfFsur");
ZOVImplementBOA(ZOVIMfGeom, ZOVMfFaceGeomExt);
ZOVImplementClass(ZOVMfRedgeImpl, CodeExtension, ZOVBaseUnknown, "MfRedge");
ZOV_BREP_ROWS(ZOVMfRedgeImpl);
ZOVImplementBOA(ZOVIMfRedge, ZOVMfRedgeImpl);
ZOVImplementBOA(ZOVIREdge, ZOVMfRedgeImpl);
ZOVImplementClass(ZOVMfBorderRedgeImpl, CodeExtension, ZOVBaseUnknown, "MfBorderRedge");
ZOV_BREP_ROWS(ZOVMfBorderRedgeImpl);
ZOVImplementBOA(ZOVIMfRedge, ZOVMfBorderRedgeImpl);
ZOVImplementBOA(ZOVIREdge, ZOVMfBorderRedgeImpl);
ZOVImplementBOA(ZOVIMfBorderRedge, ZOVMfBorderRedgeImpl);
ZOVImplementClass(ZOVMfWireRedgeImpl, CodeExtension, ZOVBaseUnknown, "MfWireRedge");
ZOV_BREP_ROWS(ZOVMfWireRedgeImpl);
ZOVImplementBOA(ZOVIMfRedge, ZOVMfWireRedgeImpl);
ZOVImplementBOA(ZOVIREdge, ZOVMfWireRedgeImpl);
ZOVImplementBOA(ZOVIMfWireRedge, ZOVMfWireRedgeImpl);
// The super wire edge answers all that a wire edge does, and ZOVIMfSuperBRep besides.
ZOVImplementClass(ZOVMfSuperWireRedgeImpl, CodeExtension, ZOVBaseUnknown, "MfSuperWireRedge");
ZOV_BREP_ROWS(ZOVMfSuperWireRedgeImpl);
ZOVImplementBOA(ZOVIMfRedge, ZOVMfSuperWireRedgeImpl);
ZOVImplementBOA(ZOVIREdge, ZOVMfSuperWireRedgeImpl);
ZOVImplementBOA(ZOVIMfWireRedge, ZOVMfSuperWireRedgeImpl);
ZOVImplementBOA(ZOVIMfSuperBRep, ZOVMfSuperWireRedgeImpl);
ZOVImplementClass(ZOVMfFedgeImpl, CodeExtension, ZOVBaseUnknown, "MfFedge");
ZOV_BREP_ROWS(ZOVMfFedgeImpl);
ZOVImplementBOA(ZOVIMfFedge, ZOVMfFedgeImpl);
ZOVImplementClass(ZOVMfFvertexImpl, CodeExtension, ZOVBaseUnknown, "MfFvertex");
ZOV_BREP_ROWS(ZOVMfFvertexImpl);
ZOVImplementBOA(ZOVIMfFvertex, ZOVMfFvertexImpl);
ZOVImplementBOA(ZOVIMfPoint, ZOVMfFvertexImpl);
ZOVImplementClass(ZOVMfBorderFvertexImpl, CodeExtension, ZOVBaseUnknown, "MfBorderFvertex");
ZOV_BREP_ROWS(ZOVMfBorderFvertexImpl);
ZOVImplementBOA(ZOVIMfFvertex, ZOVMfBorderFvertexImpl);
ZOVImplementBOA(ZOVIMfPoint, ZOVMfBorderFvertexImpl);
ZOVImplementBOA(ZOVIMfBorderFvertex, ZOVMfBorderFvertexImpl);
ZOVImplementClass(ZOVMfWireFvertexImpl, CodeExtension, ZOVBaseUnknown, "MfWireFvertex");
ZOV_BREP_ROWS(ZOVMfWireFvertexImpl);
ZOVImplementBOA(ZOVIMfFvertex, ZOVMfWireFvertexImpl);
ZOVImplementBOA(ZOVIMfPoint, ZOVMfWireFvertexImpl);
ZOVImplementBOA(ZOVIMfWireFvertex, ZOVMfWireFvertexImpl);
ZOVImplementClass(ZOVMfVolumeImpl, CodeExtension, ZOVBaseUnknown, "MfVolume");
ZOV_BREP_ROWS(ZOVMfVolumeImpl);
ZOVImplementBOA(ZOVIMfVolume, ZOVMfVolumeImpl);


// ---------------------------------------------------------------------------------------------
// Decoded accesses

namespace {

// Describes a decoded cell by feature, name, dimension and kind, and does not keep the cell. The
// cells are looked up again at each request, so an access stays usable after the result has
// changed, as long as the name is still found.
class ZOVMfBRepAccess : public virtual ZOVIBRepAccess, public virtual ZOVIFeaturize,
                        public virtual ZOVILinkableObject {
 public:
  ZOVMfBRepAccess(ZOVSpecObject* iFeature, const std::string& iName, int iDimension, int iKind)
      : _feature(ZOVSpecObject::Dispatch(iFeature)), _name(iName), _dimension(iDimension), _kind(iKind) {}

  ZOVISpecObject_var GetLinkedFeature() override { return _feature; }
  ZOVIContainerOfDocument_var GetContainerOfDocument() override { return ZOVMfContainerOfDocument(_feature.get()); }

  ZOVISpecObject_var GetFeature() override { return _feature; }
  ZOVUnicodeString GetCellName() override { return ZOVUnicodeString(_name.c_str()); }
  int GetDimension() override { return _dimension; }
  // Looks in its own feature only. An access has neither an input attribute nor the rerouting that
  // a reference falls back on.
  HRESULT GetCells(ZOVListPtrZOVCell& ioCells) override {
    return DecodeName(ZOVMfNaming::FeatureOf(_feature), _name, _dimension, ioCells) == MfBRepValid ? S_OK : E_FAIL;
  }
  int GetRelatedAccesses(const ZOVISpecObject_var& iFeature, int iThrough,
                         ZOVListValZOVBaseUnknown_var& ioAccesses) override;
  // An access stands for one name and so is its own single elementary access; the added reference
  // belongs to the list.
  HRESULT GetElementaryAccesses(ZOVListPtrZOVIBRepAccess& ioAccesses) override {
    ZOVIBRepAccess* self = this;
    self->AddRef();
    ioAccesses.Append(self);
    return S_OK;
  }
  int GetBoundaryCells(int iOption, ZOVListPtrZOVCell& ioCells) override;
  int GetEdgeAccesses(ZOVListValZOVBaseUnknown_var& ioEdges) override;
  int MatchesEdge(ZOVBaseUnknown* iOther) override;
  HRESULT GetCorrespondingAccesses(const ZOVISpecObject_var& iFeature, int iMode,
                                   ZOVListPtrZOVIBRepAccess& ioAccesses) override {
    std::vector<ZOVIBRepAccess_var> found;
    HRESULT rc = ZOVMfBRepReroute::GetCorrespondingAccesses(static_cast<ZOVIBRepAccess*>(this), iFeature.get(), iMode, found);
    for (const ZOVIBRepAccess_var& a : found) {
      // The local vector drops its holds on return, so each access needs a reference of its own in
      // the caller's list.
      a->AddRef();
      ioAccesses.Append(a.get());
    }
    return rc;
  }

  ZOVISpecObject_var Featurize(const ZOVBaseUnknown_var& iContext, int iMode) override {
    ZOVSpecObject* f = ZOVMfNaming::FeatureOf(_feature);
    // The context serves only as a stand-by for an access without a usable feature; otherwise it
    // is ignored.
    if (!f) f = ZOVMfNaming::FeatureOf(iContext);
    if (iMode & MfFeaturizeAnyIntersection) {
      ZOVListPtrZOVCell cells;
      // The outcome is remembered even when it is null, so GetBRepFeature answers for the latest
      // Featurize and not for an earlier one.
      _last = _dimension == 1 && f && DecodeName(f, _name, 1, cells) == MfBRepValid && cells.Size()
                  ? CreateIntersectionEdgeAt(AsUnknown(f), cells[1])
                  : ZOVISpecObject_var();
      for (ZOVCell* c : cells) c->Release();  // the body holds the cells
      return _last;
    }
    int kind = _kind;
    // The functional mode turns a face into MfFsur and an edge into MfFedge; a vertex or a volume
    // keeps the kind it was decoded with.
    if (iMode & MfFunctionalBRep) kind = _dimension == 2 ? MfBRepKindFsur : _dimension == 1 ? MfBRepKindFedge : kind;
    // Each call makes a new reference, while Featurize of a reference may answer the reference
    // itself.
    _last = MakeReference(f, _name, kind);
    return _last;
  }
  ZOVISpecObject_var GetBRepFeature() override { return _last; }
  // Drops the hold on the last reference made; the access itself stays usable.
  // RazAllImpactedSelObjects calls it.
  void ForgetBRepFeature() { _last = ZOVISpecObject_var(); }
  int GetContributions(const ZOVISpecObject_var& iFeature, ZOVListValZOVUnicodeString& ioNames) override;

 private:
  ZOVISpecObject_var _feature;
  std::string _name;
  // Part of the lookup: cells of the same name but of another dimension are not asked for.
  int _dimension;
  // The kind Featurize uses outside the functional mode. Label accesses carry MfBRepKindNone, from
  // which no reference is made.
  int _kind;
  ZOVISpecObject_var _last;
};

// A decoded face: its access seen as a face too.
class ZOVMfFaceAccess : public ZOVMfBRepAccess, public virtual ZOVIRSur {
 public:
  using ZOVMfBRepAccess::ZOVMfBRepAccess;
  ZOVISpecObject_var GetFeature() override { return ZOVMfBRepAccess::GetFeature(); }
};

// A decoded edge: seen from the faces beside it too.
class ZOVMfEdgeAccess : public ZOVMfBRepAccess, public virtual ZOVIREdge {
 public:
  using ZOVMfBRepAccess::ZOVMfBRepAccess;
  int IsEdgeValid() override { return IsEdgeValidInContext(ZOVISpecObject_var(), ZOVREdgeDesignated | ZOVREdgeBetweenFaces); }
  int IsEdgeValidInContext(const ZOVISpecObject_var& iContext, int iMode) override {
    // A given context replaces the access's own feature: the same name is then sought in the
    // context's result.
    ZOVSpecObject* in = ZOVMfNaming::FeatureOf(iContext ? iContext.get() : GetFeature().get());
    ZOVListPtrZOVCell cells;
    if (!in || DecodeName(in, GetCellName().ConvertToChar(), 1, cells) != MfBRepValid) return ReleaseCells(cells), 0;
    return ReleaseAndTellEdgeValid(cells, iMode);
  }
  ZOVILinkableObject_var GetElementOnSide(int iSide) override {
    ZOVILinkableObject_var element;
    ZOVListPtrZOVCell cells;
    // Sides follow the same rule as for edge references, and again the first cell alone is looked
    // at.
    if ((iSide != 1 && iSide != 2) || FAILED(GetCells(cells)) || cells.Size() == 0) return ReleaseCells(cells), element;
    ZOVListPtrZOVCell near;
    cells[1]->GetBoundedCells(near);
    for (ZOVCell* f : near)
      if ((iSide == 1) == (OrientationInFace(cells[1], f) >= 0)) {
        element = ZOVILinkableObject_var(ZOVMfCreateBRep(GetFeature().get(), f).get());
        break;
      }
    ReleaseCells(cells);
    return element;
  }
};

// A decoded edge of one face only: seen as a border edge.
class ZOVMfBorderEdgeAccess : public ZOVMfBRepAccess, public virtual ZOVIBorderREdge {
 public:
  using ZOVMfBRepAccess::ZOVMfBRepAccess;
  ZOVISpecObject_var GetFeature() override { return ZOVMfBRepAccess::GetFeature(); }
  // Returns the number of faces appended, 0 or 1. The face carries a reference for the list,
  // unlike the one ZOVMfBorderRedgeImpl hands out.
  int GetBorderedFace(ZOVListPtrZOVCell& ioFaces) override {
    ZOVListPtrZOVCell cells;
    if (FAILED(GetCells(cells)) || cells.Size() == 0) return ReleaseCells(cells), 0;
    ZOVListPtrZOVCell near;
    cells[1]->GetBoundedCells(near);
    int added = 0;
    if (near.Size() >= 1) {
      near[1]->AddRef();
      ioFaces.Append(near[1]);
      added = 1;
    }
    ReleaseCells(cells);
    return added;
  }
};

// A decoded vertex: seen from the edges and faces around it.
class ZOVMfVertexAccess : public ZOVMfBRepAccess, public virtual ZOVIFVertex {
 public:
  using ZOVMfBRepAccess::ZOVMfBRepAccess;
  ZOVISpecObject_var GetFeature() override { return ZOVMfBRepAccess::GetFeature(); }
  // Lists the edges at the vertex, then the faces around it, each once. A corner of a box gives
  // three edges and three faces, though the edges meet six faces in all, two each. Where no edge
  // has a face, as at the end of a wire, the second list gets the edges again.
  HRESULT GetNeighbours(ZOVListPtrZOVCell& ioEdges, ZOVListPtrZOVCell& ioFacesOrBorders) override {
    ZOVListPtrZOVCell cells;
    if (FAILED(GetCells(cells)) || cells.Size() == 0) return ReleaseCells(cells), E_FAIL;
    ZOVListPtrZOVCell edges;
    cells[1]->GetBoundedCells(edges);
    ZOVListPtrZOVCell faces;
    for (ZOVCell* e : edges) {
      AppendOnceRef(ioEdges, e);
      ZOVListPtrZOVCell near;
      e->GetBoundedCells(near);
      for (ZOVCell* f : near) AppendOnceRef(faces, f);
    }
    for (ZOVCell* f : faces.Size() ? faces : edges) AppendOnceRef(ioFacesOrBorders, f);
    // This local list took references through AppendOnceRef and has to give them back. The edges
    // list took none.
    ReleaseCells(faces);
    ReleaseCells(cells);
    return S_OK;
  }

 private:
  // Cells are compared with IsSameCell, and a reference is taken only for a cell that is really
  // added.
  static void AppendOnceRef(ZOVListPtrZOVCell& ioCells, ZOVCell* iCell) {
    for (ZOVCell* c : ioCells)
      if (c->IsSameCell(iCell)) return;
    iCell->AddRef();
    ioCells.Append(iCell);
  }
};

ZOVIBRepAccess_var NewAccess(ZOVSpecObject* iFeature, const std::string& iName, int iDimension, int iKind) {
  ZOVIBRepAccess_var access;
  // The dimension, and for edges the kind, choose the class and with it the interfaces the access
  // answers. The border edge has to be tested before the general one, which would otherwise take
  // it. Volumes get the plain access.
  if (iDimension == 2)
    access.Attach(new ZOVMfFaceAccess(iFeature, iName, iDimension, iKind));
  else if (iDimension == 1 && iKind == MfBRepKindBorderRedge)
    access.Attach(new ZOVMfBorderEdgeAccess(iFeature, iName, iDimension, iKind));
  else if (iDimension == 1)
    access.Attach(new ZOVMfEdgeAccess(iFeature, iName, iDimension, iKind));
  else if (iDimension == 0)
    access.Attach(new ZOVMfVertexAccess(iFeature, iName, iDimension, iKind));
  else
    access.Attach(new ZOVMfBRepAccess(iFeature, iName, iDimension, iKind));
  return access;
}

// The accesses of cells in a feature's result, one per name, appended (cells without name skipped).
int AppendDecoded(const ZOVListPtrZOVCell& iCells, ZOVBaseUnknown* iFeature, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  std::set<std::string> seen;
  int added = 0;
  for (ZOVCell* c : iCells) {
    ZOVIBRepAccess_var access;
    // Decoding throws for a cell that has no name in this result. Such an error is dropped here so
    // that one cell does not stop the others.
    ZOVTry { access = ZOVBRepDecode(c, iFeature); }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    // Several cells can bear one name, and one access already stands for all of them: cells named
    // A, A and B give two accesses.
    if (!access || !seen.insert(access->GetCellName().str()).second) continue;
    ioAccesses.Append(ZOVBaseUnknown_var(access.get()));
    ++added;
  }
  return added;
}

void AppendOnce(ZOVListPtrZOVCell& ioCells, ZOVCell* iCell) {
  for (ZOVCell* c : ioCells)
    if (c->IsSameCell(iCell)) return;
  iCell->AddRef();
  ioCells.Append(iCell);
}

// Appends the cells that bound the access's cells. A vertex has none and answers 0.
int ZOVMfBRepAccess::GetBoundaryCells(int iOption, ZOVListPtrZOVCell& ioCells) {
  if (_dimension < 1) return 0;
  ZOVSpecObject* own = ZOVMfNaming::FeatureOf(_feature);
  ZOVSpecObject* in = own;
  // Option 1 looks for the name in the feature that leaves the current context. When that feature
  // cannot be had, the access's own one is used, so the option falls back quietly.
  if (iOption == 1 && own)
    if (ZOVIShapeInOutAccess_var inOut = ZOVIShapeInOutAccess_var(AsUnknown(own)))
      if (ZOVISpecObject_var out = inOut->GetFeatureOutOnCurrentContext())
        if (ZOVSpecObject* leaving = ZOVMfNaming::FeatureOf(out.get())) in = leaving;
  ZOVListPtrZOVCell cells;
  if (DecodeName(in, _name, _dimension, cells) != MfBRepValid) return ReleaseCells(cells), 0;
  const int before = ioCells.Size();
  for (ZOVCell* c : cells) {
    ZOVListPtrZOVCell border;
    c->GetBorderCells(border);
    for (ZOVCell* b : border) AppendOnce(ioCells, b);
  }
  ReleaseCells(cells);
  // Counts what this call added. Two neighbouring square faces have 4 + 4 border edges but share
  // one, so an empty list grows by 7. Cells already in the list are not counted.
  return ioCells.Size() - before;
}

int ZOVMfBRepAccess::GetEdgeAccesses(ZOVListValZOVBaseUnknown_var& ioEdges) {
  // An edge gives itself and a face gives its border edges; cells of other dimensions give
  // nothing. The edges are gathered as cells first and then decoded in the access's feature, where
  // edges without a name drop out.
  ZOVListPtrZOVCell cells, edges;
  if (FAILED(GetCells(cells))) return ReleaseCells(cells), 0;
  for (ZOVCell* c : cells) {
    if (c->GetDimension() == 1) {
      AppendOnce(edges, c);
    } else if (c->GetDimension() == 2) {
      ZOVListPtrZOVCell border;
      c->GetBorderCells(border);
      for (ZOVCell* b : border) AppendOnce(edges, b);
    }
  }
  // The gathered edges hold references of their own, so they outlast the cells they came from.
  ReleaseCells(cells);
  const int added = AppendDecoded(edges, _feature.get(), ioEdges);
  ReleaseCells(edges);
  return added;
}

int ZOVMfBRepAccess::MatchesEdge(ZOVBaseUnknown* iOther) {
  ZOVIBRepAccess_var other(iOther);
  if (_dimension != 1 || !other || other->GetDimension() != 1) return 0;
  ZOVListPtrZOVCell mine, theirs;
  // The comparison is made on cells, not on names, so accesses with different names, or of
  // different features, match when they share a cell. A side that does not decode leaves its list
  // empty and gives 0.
  GetCells(mine);
  other->GetCells(theirs);
  int match = 0;
  for (ZOVCell* a : mine)
    for (ZOVCell* b : theirs) match = match || a->IsSameCell(b);
  ReleaseCells(mine);
  ReleaseCells(theirs);
  return match;
}

// The name with the names of the cells it was made from, at any depth.
void Lineage(const std::string& iName, std::vector<std::string>& ioNames, int iDepth = 0) {
  ioNames.push_back(iName);
  // The depth limit ends the walk when names lead back to one another: a name and at most 32
  // levels of sources are listed. A source reached by two ways appears twice, which the callers
  // allow for.
  if (iDepth < 32)
    for (const std::string& source : ZOVMfNaming::Sources(iName)) Lineage(source, ioNames, iDepth + 1);
}

// Asked both ways, so it does not matter which of the two names designates the other.
bool NameAlike(const std::string& iOne, const std::string& iOther) {
  return ZOVMfNaming::Designates(iOne, iOther) || ZOVMfNaming::Designates(iOther, iOne);
}

// Without iThrough the two names alone are compared. With it, one may also be an ancestor of the
// other, in either direction. Two names that merely share an ancestor are not related: each
// lineage is compared with the other name itself, not with the other lineage.
bool Related(const std::string& iName, const std::vector<std::string>& iLineage, const std::string& iOther,
             int iThrough) {
  if (NameAlike(iName, iOther)) return true;
  if (!iThrough) return false;
  for (const std::string& n : iLineage)
    if (NameAlike(n, iOther)) return true;
  std::vector<std::string> other;
  Lineage(iOther, other);
  for (const std::string& n : other)
    if (NameAlike(n, iName)) return true;
  return false;
}

// True when the feature aggregates a body (an operation combining it with the body it is in).
bool CombinesABody(ZOVSpecObject* iFeature) {
  ZOVListValZOVISpecObject_var children;
  iFeature->GetDirectChildren(MfTool, children);
  return children.Size() > 0;
}

// The naming identifiers of a feature and of the features it holds (a body: its features). The bodies
// a feature aggregates keep theirs, and the operations combining them change the cells of both sides:
// neither counts for the body holding them.
void CollectNamingIdentifiers(ZOVSpecObject* iFeature, std::set<unsigned int>& ioIds, int iDepth = 0) {
  // The feature handed in counts whatever it is; the tests on tools and combining operations apply
  // to its children only. A body passed by the caller thus gives its own identifier and those of
  // its features.
  if (ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(AsUnknown(iFeature)))
    ioIds.insert(report->GetNamingIdentifier());
  // Keeps a very deep or circular structure from recursing without end.
  if (iDepth > 32) return;
  ZOVListValZOVISpecObject_var children;
  iFeature->GetDirectChildren(nullptr, children);
  for (int i = 1; i <= children.Size(); ++i) {
    ZOVSpecObject* child = ZOVSpecObject::NativeOf(children[i].get());
    if (child && !child->IsSubTypeOf(MfTool) && !CombinesABody(child))
      CollectNamingIdentifiers(child, ioIds, iDepth + 1);
  }
}

// An empty set means that there is no feature or that no naming report was found; GetContributions
// then answers 0.
std::set<unsigned int> NamingIdentifiersOf(const ZOVISpecObject_var& iFeature) {
  std::set<unsigned int> ids;
  if (ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature.get())) CollectNamingIdentifiers(f, ids);
  return ids;
}

// The identifier at the head of a journal name ("#N:..."), else 0.
unsigned int CreatorOfName(const std::string& iIdentity) {
  const size_t colon = iIdentity.find(':');
  // For "#12:Face" the colon is at 3, the characters at 1 and 2 are digits, and the answer is 12.
  // "#:Face" has its colon at 1 and gives 0, as do "12:Face", which lacks the head, and
  // "#1a:Face", where a letter stands among the digits.
  if (iIdentity.size() < 3 || iIdentity[0] != '#' || colon == std::string::npos || colon < 2) return 0;
  for (size_t i = 1; i < colon; ++i)
    if (iIdentity[i] < '0' || iIdentity[i] > '9') return 0;
  return (unsigned int)std::strtoul(iIdentity.c_str() + 1, nullptr, 10);
}

// True when the name was created ("#N:") or changed ("~m#N") by one of the identifiers.
bool MadeBy(const std::string& iName, const std::set<unsigned int>& iIds) {
  const std::string identity = ZOVMfNaming::Identity(iName);
  if (iIds.count(CreatorOfName(identity))) return true;
  // The change marks are sought behind the identity. Take the name "#3:E~m#7~m#12" with "#3:E" as
  // its identity, and the identifiers {12}: the creator 3 is not among them, the first mark gives
  // 7 and the second gives 12, so the answer is true.
  for (size_t at = iName.find("~m#", identity.size()); at != std::string::npos; at = iName.find("~m#", at + 3)) {
    size_t end = at + 3;
    while (end < iName.size() && iName[end] >= '0' && iName[end] <= '9') ++end;
    // A mark without digits is passed over; strtoul stops at the first character that is no digit.
    if (end > at + 3 && iIds.count((unsigned int)std::strtoul(iName.c_str() + at + 3, nullptr, 10))) return true;
  }
  return false;
}

int ZOVMfBRepAccess::GetContributions(const ZOVISpecObject_var& iFeature, ZOVListValZOVUnicodeString& ioNames) {
  const std::set<unsigned int> ids = NamingIdentifiersOf(iFeature);
  if (ids.empty()) return 0;
  std::vector<std::string> lineage;
  // The lineage begins with the access's own name, so a feature that made or changed the cell
  // itself counts as well as one that made a cell it came from.
  Lineage(_name, lineage);
  std::set<std::string> seen;
  // Names the caller already has are entered first, so that repeated calls for several features
  // gather each name once.
  for (int i = 1; i <= ioNames.Size(); ++i) seen.insert(ioNames[i].str());
  int added = 0;
  for (const std::string& n : lineage) {
    if (!MadeBy(n, ids) || !seen.insert(n).second) continue;
    ioNames.Append(ZOVUnicodeString(n.c_str()));
    ++added;
  }
  return added;
}

int ZOVMfBRepAccess::GetRelatedAccesses(const ZOVISpecObject_var& iFeature, int iThrough,
                                        ZOVListValZOVBaseUnknown_var& ioAccesses) {
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature);
  ZOVBrpScope* scope = f ? ZOVMfGNServices::GetScope(AsUnknown(f)) : nullptr;
  if (!scope) return 0;
  // Built once for the access and compared with every node; the lineage of a node's name is worked
  // out in Related only when the quicker tests fail.
  std::vector<std::string> lineage;
  Lineage(_name, lineage);
  int added = 0;
  for (const ZOVBrpNode& node : scope->GetListOfGNNodes()) {
    if (node.dimension != _dimension || !Related(_name, lineage, node.name, iThrough)) continue;
    ZOVCell* cell = scope->GetFirstCell(node);
    // The kind is read from the cell the node now has. A node without a cell borrows the kind of
    // this access, so it still gets an access, though that one may decode to nothing.
    ZOVIBRepAccess_var access = NewAccess(f, node.name, node.dimension, cell ? KindOfCell(cell, 0) : _kind);
    ioAccesses.Append(ZOVBaseUnknown_var(access.get()));
    ++added;
  }
  return added;
}

}  // namespace

namespace {
// The cells of a geometrical element's result carrying a label, of one dimension.
class ZOVMfLabelAccess : public ZOVMfBRepAccess {
 public:
  using ZOVMfBRepAccess::ZOVMfBRepAccess;
  // Finds cells by label on a geometrical element instead of by name in a result. GetEdgeAccesses
  // and MatchesEdge call GetCells and so work with labels too. One label may stand on cells of
  // several dimensions; those of another dimension are released and do not count.
  HRESULT GetCells(ZOVListPtrZOVCell& ioCells) override {
    ZOVMf3DGeometricalElement* element = ZOVMf3DGeometricalElement::Of(GetFeature().get());
    ZOVListPtrZOVCell labelled;
    if (element) element->GetCellsOfLabel(GetCellName().str().c_str(), labelled);
    int found = 0;
    for (ZOVCell* c : labelled) {
      if (c->GetDimension() == GetDimension()) {
        ioCells.Append(c);
        ++found;
      } else {
        c->Release();
      }
    }
    return found ? S_OK : E_FAIL;
  }
};
}  // namespace

ZOVIBRepAccess_var ZOVMfCreateLabelAccess(ZOVBaseUnknown* iElement, const char* iLabel, int iDimension) {
  ZOVIBRepAccess_var access;
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iElement);
  // The label is not looked up here. One that no cell carries shows as E_FAIL from GetCells.
  if (f && iLabel) access.Attach(new ZOVMfLabelAccess(f, iLabel, iDimension, MfBRepKindNone));
  return access;
}

HRESULT ZOVMfBRepImpl::GetBRepAccesses(const ZOVISpecObject_var& iContext, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  ZOVListPtrZOVCell cells;
  if (Decode(iContext, cells) != MfBRepValid) return ReleaseCells(cells), E_FAIL;
  ZOVBaseUnknown* in = iContext ? static_cast<ZOVBaseUnknown*>(iContext.get()) : AsUnknown(Feature());
  const int added = AppendDecoded(cells, in, ioAccesses);
  ReleaseCells(cells);
  // Fails also when cells were decoded but none gave an access, since cells without a name are
  // skipped.
  return added ? S_OK : E_FAIL;
}

ZOVSpecObject* ZOVMfFeatureHoldingBody(ZOVBaseUnknown* iContainer, ZOVBody* iBody) {
  if (!iBody) return nullptr;
  // The container is sought in turn as the object itself, as the container of a spec object, and
  // as the one belonging to a part's geometry. Only when no object is given at all is the body's
  // own factory tried.
  ZOVSpecContainer* container = dynamic_cast<ZOVSpecContainer*>(iContainer ? iContainer->GetBaseObject() : nullptr);
  if (!container)
    if (ZOVSpecObject* s = ZOVSpecObject::NativeOf(iContainer)) container = s->GetContainer();
  if (!container && iContainer) container = ZOVMfPrtContainer::OfGeometricContainer(iContainer);  // a part's geometry
  if (!container && !iContainer) container = ZOVMfPrtContainer::OfGeometricContainer(iBody->GetFactory());
  if (!container) return nullptr;
  ZOVListValZOVISpecObject_var members;
  container->ListMembersHere(nullptr, members);
  for (int i = 1; i <= members.Size(); ++i) {
    ZOVSpecObject* m = ZOVSpecObject::NativeOf(members[i]);
    ZOVBaseUnknown* ext = m ? AsUnknown(m)->FindExtension("ZOVMfProcReportExt") : nullptr;
    ZOVMfProcReportExt* report = dynamic_cast<ZOVMfProcReportExt*>(ext);
    ZOVBody* held = report ? report->GetHeldBody(MfResultReport) : nullptr;
    // Bodies are matched by persistent tag and not by pointer. When several members hold the same
    // body, the first one listed is returned.
    if (held && held->GetPersistentTag() == iBody->GetPersistentTag()) return m;
  }
  return nullptr;
}


ZOVIBRepAccess_var ZOVBRepDecodeInScope(ZOVCell* iCell, ZOVBaseUnknown* iScope, ZOVBaseUnknown* iContainer) {
  if (iScope) return ZOVBRepDecode(iCell, iScope);
  // Without a scope the feature is found from the cell's body. A null cell gives a null body, no
  // feature is found, and MfBRepNoFeature is thrown.
  return ZOVBRepDecodeCellInBody(iCell, iCell ? iCell->GetBody() : nullptr, iContainer);
}

// Goes from the feature to its document and takes the first container there that answers the
// interface. Null when a step on that way gives nothing.
ZOVIMfBrepContainer_var ZOVMfBRepServices::GetBRepContainer(const ZOVISpecObject_var& iFeature) {
  ZOVIMfBrepContainer_var found;
  ZOVILinkableObject_var linkable(iFeature.get());
  ZOVIContainerOfDocument_var document = linkable ? linkable->GetContainerOfDocument() : ZOVIContainerOfDocument_var();
  ZOVListValZOVBaseUnknown_var containers;
  if (!document || FAILED(document->ListContainers(containers))) return found;
  for (const ZOVBaseUnknown_var& c : containers)
    if ((found = ZOVIMfBrepContainer_var(c.get()))) break;
  return found;
}

HRESULT ZOVMfBRepServices::RazAllImpactedSelObjects(const ZOVIMfBrepContainer_var& iContainer,
                                                     const ZOVListPtrZOVIBRepAccess& iAccesses) {
  if (!iContainer) return E_INVALIDARG;
  for (ZOVIBRepAccess* a : iAccesses) {
    // Only accesses of this implementation remember a reference, so others are passed over.
    auto* access = dynamic_cast<ZOVMfBRepAccess*>(a);
    if (!access) continue;
    ZOVIMfBrepContainer_var own = GetBRepContainer(access->GetFeature());
    // Accesses whose feature belongs to another document's container keep their reference. For the
    // rest GetBRepFeature answers null until the next Featurize.
    if (own && own->IsEqual(iContainer.get())) access->ForgetBRepFeature();
  }
  return S_OK;
}

ZOVIBRepAccess_var ZOVBRepDecode(ZOVCell* iCell, ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature);
  ZOVMfProcReportExt* report = f ? ZOVMfProcReportExt::Of(AsUnknown(f)) : nullptr;
  // Each failure throws an error with its own key, so a normal return carries an access. Callers
  // that would rather skip a cell catch ZOVReportInternalError, as AppendDecoded does.
  if (!iCell || !report) ZOVThrow(new ZOVReportInternalError("MfBRepNoFeature"));
  std::string name = NameOf(f);
  ZOVBody* body = report->GetHeldBody(MfResultReport);
  if (!body) ZOVThrow(new ZOVReportInternalError("MfBRepNoResult", name.c_str()));
  const ZOVMfNameTable* table = report->GetCurrentTable(MfResultReport);
  if (!table) ZOVThrow(new ZOVReportInternalError("MfBRepNotNamed", name.c_str()));
  // The cell is recognised by its persistent tag, so iCell may be another object for the same
  // cell. Dimension and kind are then read from the body's own cell.
  const std::vector<std::string>* names = table->Find(iCell->GetPersistentTag());
  ZOVCell* own = body->FindCellFromTag(iCell->GetPersistentTag());
  if (!names || names->empty() || !own) ZOVThrow(new ZOVReportInternalError("MfCellNotInResult", name.c_str()));
  // A cell can have several names; the first one in the table becomes the name of the access, and
  // so of the references made from it.
  return NewAccess(f, (*names)[0], own->GetDimension(), KindOfCell(own, 0));
}

ZOVIBRepAccess_var ZOVBRepDecodeCellInBody(ZOVCell* iCell, ZOVBody* iBody, ZOVBaseUnknown* iContainer) {
  // A body given by the caller takes precedence over the one the cell reports.
  ZOVBody* body = iBody ? iBody : (iCell ? iCell->GetBody() : nullptr);
  ZOVSpecObject* f = ZOVMfFeatureHoldingBody(iContainer, body);
  if (!f) ZOVThrow(new ZOVReportInternalError("MfBRepNoFeature"));
  return ZOVBRepDecode(iCell, AsUnknown(f));
}

ZOVIBRepAccess_var ZOVBRepDecode(ZOVBaseUnknown* iContainer, ZOVCell* iCell, ZOVBody* iBody, int, int) {
  return ZOVBRepDecodeCellInBody(iCell, iBody, iContainer);
}

HRESULT ZOVBRepDecode(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iContext, ZOVListPtrZOVCell& ioCells, int* oStatus) {
  ZOVIMfBRep_var ref(iReference);
  if (!ref) {
    if (oStatus) *oStatus = MfBRepNoFeature;
    return E_INVALIDARG;
  }
  ZOVISpecObject_var context(iContext);
  // Asked before the cells, because ListCells would answer E_FAIL without the reason that oStatus
  // is to give. The reference is therefore decoded twice on success.
  int status = ref->GetStatus(context);
  if (oStatus) *oStatus = status;
  if (status != MfBRepValid) return E_FAIL;
  return ref->ListCells(context, ioCells);
}

ZOVISpecObject_var ZOVMfCreateBRep(ZOVBaseUnknown* iFeature, ZOVCell* iCell, int iMode) {
  ZOVIBRepAccess_var access;
  // A cell that cannot be decoded gives a null reference instead of an error. The access serves
  // only to make the reference and goes on return.
  ZOVTry { access = ZOVBRepDecode(iCell, iFeature); }
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVIFeaturize_var f(static_cast<ZOVBaseUnknown*>(access.get()));
  return f ? f->Featurize(NULL_var, iMode) : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVMfCreateBRep(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iCellName, int iKind) {
  // Starts from a name instead of a cell, so nothing is decoded and no result is needed yet.
  return MakeReference(ZOVMfNaming::FeatureOf(iFeature), iCellName.str(), iKind);
}

// Measures the point against the cells of one dimension and returns the nearest, without an added
// reference. Null for a null body, a dimension outside 0 to 3, or when no distance could be
// measured.
ZOVCell* ZOVMfFindNearestCell(ZOVBody* iBody, const ZOVMathPoint& iPoint, int iDimension, double* oDistance) {
  if (!iBody || iDimension < 0 || iDimension > 3) return nullptr;
  TopoDS_Shape point = BRepBuilderAPI_MakeVertex(ZOVOccPnt(iPoint)).Vertex();
  ZOVCell* best = nullptr;
  double bestDistance = 0.0;
  int n = iBody->GetNbCells(iDimension);
  for (int i = 1; i <= n; ++i) {
    ZOVCell* c = iBody->GetCell(iDimension, i);
    // The box can rule a cell out only once there is a best distance to beat, so cells are
    // measured in full until one is found.
    if (best) {
      // The distance to the cell's box bounds the distance to the cell from below.
      double x0, x1, y0, y1, z0, z1;
      ZOVMathBox box;
      c->GetBoundingBox(box);
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      // Per axis, the gap between the point and the box, 0 inside it. For a box from 2 to 5, x = 0
      // gives max(2, 0, -5) = 2, x = 3 gives max(-1, 0, -2) = 0 and x = 9 gives max(-7, 0, 4) = 4.
      double dx = std::max({x0 - iPoint.GetX(), 0.0, iPoint.GetX() - x1});
      double dy = std::max({y0 - iPoint.GetY(), 0.0, iPoint.GetY() - y1});
      double dz = std::max({z0 - iPoint.GetZ(), 0.0, iPoint.GetZ() - z1});
      if (std::sqrt(dx * dx + dy * dy + dz * dz) > bestDistance) continue;
    }
    BRepExtrema_DistShapeShape dist(point, ZOVOccShape(c));
    if (!dist.IsDone() || dist.NbSolution() == 0) continue;
    double d = dist.Value();
    // The small margin keeps the first of equally near cells. For a point on an edge shared by two
    // faces, both at distance 0, the face with the lower number stays, whatever the rounding below
    // 1e-12.
    if (!best || d < bestDistance - 1e-12) {
      best = c;
      bestDistance = d;
    }
  }
  // Left untouched when no cell was found, so the caller has to test the returned cell first.
  if (oDistance && best) *oDistance = bestDistance;
  return best;
}

ZOVISpecObject_var ZOVMfCreateBRepNearPoint(ZOVBaseUnknown* iFeature, const ZOVMathPoint& iPoint, int iDimension,
                                            int iMode) {
  // There is no limit on the distance: the nearest cell is taken however far the point lies from
  // it. Null without a result or without a cell of that dimension.
  ZOVBody* body = ZOVMfNaming::GetBody(iFeature, MfResultReport);
  ZOVCell* cell = ZOVMfFindNearestCell(body, iPoint, iDimension);
  return cell ? ZOVMfCreateBRep(iFeature, cell, iMode) : ZOVISpecObject_var();
}

HRESULT ZOVMfRsurImpl::ListRSurs(const ZOVISpecObject_var& iContext, ZOVListPtrZOVIRSur& ioRSurs) {
  ZOVListPtrZOVFace faces;
  if (FAILED(GetFaces(iContext, faces))) return E_FAIL;
  ZOVISpecObject_var in = iContext ? iContext : GetSelectingFeature();
  const int before = ioRSurs.Size();
  for (ZOVFace* face : faces) {
    ZOVIBRepAccess_var access;
    ZOVTry { access = ZOVBRepDecode(face, in.get()); }
    ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
    ZOVEndTry;
    // A decoded face answers ZOVIRSur through ZOVMfFaceAccess. After a caught error the access is
    // null and this face adds nothing, but it is still released below.
    if (ZOVIRSur_var rsur = ZOVIRSur_var(access.get())) {
      rsur->AddRef();
      ioRSurs.Append(rsur.get());
    }
    face->Release();
  }
  // Compared with the size on entry, since the caller's list need not start empty.
  return ioRSurs.Size() > before ? S_OK : E_FAIL;
}

// ---------------------------------------------------------------------------------------------
// Implementation objects of a reference: its cells of the class asked for, decoded in the selecting
// feature's result. The edges of an edge reference must connect: edges that fall apart into pieces
// touching nowhere throw a ZOVReportConnexityError naming the reference.

namespace {

// Tells the classes that are answered with decoded cells. ZOVBody is left out because
// DecodedImplementationIn treats it before asking.
bool IsCellClass(const char* iClassName) {
  static const char* const kCellClasses[] = {"ZOVCell", "ZOVVolume", "ZOVFace", "ZOVEdge", "ZOVVertex"};
  for (const char* c : kCellClasses)
    if (std::strcmp(c, iClassName) == 0) return true;
  return false;
}

bool SharesVertex(ZOVEdge* iOne, ZOVEdge* iOther) {
  // Preset to null, so that an end that is not filled in is skipped; an edge without vertices
  // touches no other.
  ZOVVertex *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
  iOne->GetVertices(a1, a2);
  iOther->GetVertices(b1, b2);
  for (ZOVVertex* a : {a1, a2})
    for (ZOVVertex* b : {b1, b2})
      if (a && b && a->IsSameCell(b)) return true;
  return false;
}


// A face or edge reference's own body: a skin of the faces, or a wire body of the edges, it selects
// in its feature's result (the cells themselves), made in the factory holding that result. It stays
// with the reference while the decoding gives the same cells of the same result, and leaves the
// factory when the decoding changes or the reference goes.
const char kOwnBody[] = "MfOwnBody";

// Ties the life of the body to the reference: when the object is dropped from the spec object, its
// destructor takes the body out of the factory. The two handles keep factory and body at hand
// until then.
struct OwnBody : public ZOVSpecTransient {
  ZOVGeoFactory_var factory;
  ZOVBody_var body;
  // For an edge reference the tags after the first are those of its edges.
  std::vector<unsigned int> key;  // the result's tag, then its faces'
  ~OwnBody() override {
    if (factory && body) factory->Remove(body.get(), 1);
  }
};

ZOVBody_var ReferenceOwnBody(ZOVSpecObject* iObject) {
  ZOVIMfBRep_var brep(AsUnknown(iObject));
  const int dimension = brep ? brep->GetDimension() : 0;
  // Only faces and edges are gathered into a body; vertices, volumes and objects that are no
  // reference give null.
  if (dimension != 1 && dimension != 2) return ZOVBody_var();
  ZOVListPtrZOVCell cells;
  HRESULT hr = E_FAIL;
  ZOVTry { hr = brep->ListCells(ZOVISpecObject_var(), cells); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // When the decoding fails there is no result and no factory, so the key and the selection stay
  // empty. The steps below then drop the former body and return null.
  ZOVBody* result = SUCCEEDED(hr) ? brep->GetBRepBody(ZOVISpecObject_var()) : nullptr;
  ZOVGeoFactory* factory = result ? result->GetFactory() : nullptr;
  std::vector<unsigned int> key;
  if (factory) key.push_back(result->GetPersistentTag());
  ZOVListPtrZOVCell selected;
  for (ZOVCell* c : cells)
    if (factory && c->GetDimension() == dimension) {
      selected.Append(c);
      key.push_back(c->GetPersistentTag());
    }
  auto* kept = dynamic_cast<OwnBody*>(ZOVSpecGetTransient(iObject, kOwnBody));
  // The kept body serves again only for the same factory and the same tags, and only while the
  // factory still holds it. Result 40 with faces 51 and 52 has the key {40, 51, 52}; if the
  // decoding next gives 51 and 53, the keys differ and a new body is made.
  if (kept && kept->factory.get() == factory && kept->key == key && kept->body && factory->Contains(kept->body)) {
    ReleaseCells(cells);
    return kept->body;
  }
  // The decoding changed (or the reference resolves no more): the former body goes first.
  ZOVSpecSetTransient(iObject, kOwnBody, nullptr);
  // From here on kept may point to an object that is gone, so only iObject and the new data are
  // used.
  ZOVBody_var body;
  if (selected.Size())
    body.Attach(dimension == 2 ? ZOVDynCreateShellBody(factory, selected) : ZOVDynCreateWireBody(factory, selected));
  // Waits until the body is made, since selected lists the same cells without references of its
  // own.
  ReleaseCells(cells);
  if (!body) return body;
  auto* own = new OwnBody;
  own->factory = ZOVGeoFactory_var(factory);
  own->body = body;
  own->key = key;
  ZOVSpecSetTransient(iObject, kOwnBody, own);
  return body;
}

// Answers a request for the implementation objects of a reference and appends them to ioList
// without clearing it. A body is the reference's own one, for which iContext plays no part; a cell
// class gives the decoded cells that answer to it; other classes give nothing.
void DecodedImplementationIn(ZOVSpecObject* iObject, const ZOVISpecObject_var& iContext, const char* iClassName,
                             ZOVListValZOVBaseUnknown_var& ioList) {
  // Called for spec objects of other types as well, since the handler is installed on
  // ZOVSpecObject as a whole, so it leaves at once for whatever is no reference.
  if (!iObject || !iClassName || KindOfObject(iObject) == MfBRepKindNone) return;
  if (std::strcmp(iClassName, "ZOVBody") == 0) {
    ZOVBaseUnknown_var body(ReferenceOwnBody(iObject).get());
    if (body && ioList.Locate(body) == 0) ioList.Append(body);
    return;
  }
  if (!IsCellClass(iClassName)) return;
  ZOVIMfBRep_var brep(AsUnknown(iObject));
  if (!brep) return;
  // A reference that does not resolve designates nothing.
  ZOVListPtrZOVCell cells;
  HRESULT hr = E_FAIL;
  ZOVTry { hr = brep->ListCells(iContext, cells); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  if (FAILED(hr)) return ReleaseCells(cells);
  if (brep->GetDimension() == 1 && !ZOVMfEdgesConnect(cells)) {
    // Released before the throw, which leaves this function.
    ReleaseCells(cells);
    ZOVListValZOVBaseUnknown_var atFault;
    atFault.Append(ZOVBaseUnknown_var(AsUnknown(iObject)));
    ZOVReportConnexityError::ThrowDisconnected(atFault);
  }
  for (ZOVCell* c : cells) {
    ZOVBaseUnknown_var held;
    held.Attach(c);  // the decoding's reference
    // The cells are filtered by the class asked for, so edges asked of a face reference give
    // nothing. At the end of each turn held gives back the decoding's reference.
    if (ZOVSpecObject::Answers(c, iClassName) && ioList.Locate(held) == 0) ioList.Append(held);
  }
}

// Fits the decoding to the form the handler needs, which has no context: the reference then
// chooses the feature by its input attribute or its selection.
void DecodedImplementation(ZOVSpecObject* iObject, const char* iClassName, ZOVListValZOVBaseUnknown_var& ioList) {
  DecodedImplementationIn(iObject, ZOVISpecObject_var(), iClassName, ioList);
}

// Installs the handler during static initialization, so that no call is needed to set it up.
struct ImplementationInstaller {
  ImplementationInstaller() { ZOVSpecObject::SetImplementationHandler(&DecodedImplementation); }
} g_implementationInstaller;

}  // namespace

// The same answer for callers that have a context to decode in. A null context gives what the
// handler would.
void ZOVBRepImplementationValue(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iContext, const char* iClassName,
                                ZOVListValZOVBaseUnknown_var& ioList) {
  DecodedImplementationIn(ZOVSpecObject::NativeOf(iReference), ZOVISpecObject_var(iContext), iClassName, ioList);
}

bool ZOVMfEdgesConnect(const ZOVListPtrZOVCell& iCells) {
  std::vector<ZOVEdge*> edges;
  for (ZOVCell* c : iCells)
    if (auto* e = dynamic_cast<ZOVEdge*>(c)) edges.push_back(e);
  // One edge, or none, cannot fall apart. Cells that are no edges were left out above and do not
  // count.
  if (edges.size() < 2) return true;
  std::vector<bool> reached(edges.size(), false);
  std::vector<size_t> front{0};
  reached[0] = true;
  size_t count = 1;
  // Spreads from the first edge to all that touch it, directly or through others. With edges 1-2,
  // 2-3 and 5-6 the first reaches the second, the third stays unreached, and a count of 2 against
  // 3 gives false. Edges may branch or close; only separate pieces fail.
  while (!front.empty()) {
    const size_t i = front.back();
    front.pop_back();
    for (size_t j = 0; j < edges.size(); ++j)
      if (!reached[j] && SharesVertex(edges[i], edges[j])) {
        // Marked when put in front and not when taken out, so an edge that touches several others
        // is queued and counted once.
        reached[j] = true;
        ++count;
        front.push_back(j);
      }
  }
  return count == edges.size();
}
