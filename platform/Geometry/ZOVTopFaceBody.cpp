// New body of copied faces.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopFaceBody.h"

// Builds a separate skin from copies of chosen faces. The constructor keeps the given cells of
// dimension 2; RunOperator drops repeats, copies the rest together and groups the copies into
// shells for the result.
ZOVTopFaceBody::ZOVTopFaceBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces)
    : ZOVTopOperator(iFactory, iTopData) {
  for (ZOVCell* c : iFaces)
    if (c && c->GetDimension() == 2) _faces.Append(c);
}

ZOVTopFaceBody::~ZOVTopFaceBody() = default;

void ZOVTopFaceBody::RunOperator() {
  std::vector<TopoDS_Shape> faces;
  for (const ZOVCell_var& c : _faces) {
    const TopoDS_Shape& s = ZOVOccShape(c.get());
    if (s.IsNull()) continue;
    bool seen = false;
    // Orientation is ignored: the same face given in both senses is kept once, in the sense met
    // first.
    for (const TopoDS_Shape& f : faces) seen = seen || f.IsSame(s);
    if (!seen) faces.push_back(s);
  }
  if (faces.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // One copy of all the faces, so that the edges they share stay shared.
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  for (const TopoDS_Shape& f : faces) builder.Add(all, f);
  // The flags ask for the geometry to be copied as well, and for any triangulation to be left out.
  BRepBuilderAPI_Copy copy(all, Standard_True, Standard_False);
  std::vector<TopoDS_Shape> copies;
  for (const TopoDS_Shape& f : faces) {
    TopoDS_Shape c = copy.ModifiedShape(f);
    // The copy takes the orientation of its source face, so both show the same side.
    c.Orientation(f.Orientation());
    copies.push_back(c);
  }
  SetResult(ZOVOccCreateBody(GetFactory(), ZOVOccShellsOfFaces(copies)));
}

ZOVTopFaceBody* ZOVCreateTopFaceBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces) {
  return iFactory ? new ZOVTopFaceBody(iFactory, iTopData, iFaces) : nullptr;
}
