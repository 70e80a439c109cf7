// Volumes bounded by closed shells of a skin, and the sorting of a skin's shells.
#include "ZOVTopLumpFromShells.h"

#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

#include <vector>

#include "ZOVOccTopTools.h"

ZOVTopLumpFromShells::ZOVTopLumpFromShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin)
    : ZOVTopOperator(iFactory, iTopData), _skin(iSkin) {}

ZOVTopLumpFromShells::~ZOVTopLumpFromShells() = default;

void ZOVTopLumpFromShells::RunOperator() {
  // Cleared first, so that a run that throws below leaves 0 and not the value of an earlier run.
  _orientation = 0;
  // The count is tested before domain 1 is asked for, and the cast gives null for a domain that is
  // not a shell. The skin itself is not tested here; the create function refuses a null one.
  ZOVShell* domain = _skin->GetNbDomains() ? dynamic_cast<ZOVShell*>(_skin->GetDomain(1)) : nullptr;
  if (!domain || !domain->GetNbFaces() || !domain->IsClosed())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no closed shell"));
  const TopoDS_Shell shell = TopoDS::Shell(ZOVOccShape(domain));
  TopoDS_Solid solid = BRepBuilderAPI_MakeSolid(shell).Solid();
  // Turns the solid inside out if its faces enclose the outside, so the lump's faces may end up
  // opposite to the skin's.
  BRepLib::OrientClosedSolid(solid);
  if (!BRepCheck_Analyzer(solid).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "lump"));
  // The shell's first face as the skin has it and as the lump has it.
  TopExp_Explorer first(shell, TopAbs_FACE);
  // One face is enough, because the shell is reversed as a whole. IsSame finds the face whatever
  // its orientation, and the explorer includes the orientation of the enclosing shapes. A face
  // forward in the skin and reversed in the lump gives -1.
  TopAbs_Orientation inSkin = first.Current().Orientation();
  TopAbs_Orientation inLump = inSkin;
  for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next())
    if (ex.Current().IsSame(first.Current())) {
      inLump = ex.Current().Orientation();
      break;
    }
  _orientation = inSkin == inLump ? 1 : -1;
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), solid);
  SetResult(result);
  ZOVOccHistory h;
  // The lump reuses the skin's faces, so each face is recorded as its own origin.
  for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) h.Add(ex.Current(), ex.Current(), ZOVRoxInfoNone, true);
  h.AddMissing(solid, {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_skin);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVTopLumpFromShells* ZOVCreateTopLumpFromShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVTopLumpFromShells(iFactory, iTopData, iSkin);
}

void ZOVTopSeparateClosedShells(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVListPtrZOVBody& ioBodies) {
  if (!iFactory || !iSkin) return;
  BRep_Builder builder;
  TopoDS_Compound open;
  builder.MakeCompound(open);
  std::vector<TopoDS_Shape> closed;
  for (int i = 1; i <= iSkin->GetNbDomains(); ++i) {
    ZOVShell* shell = dynamic_cast<ZOVShell*>(iSkin->GetDomain(i));
    if (!shell) continue;
    // A shell the body lists twice (once more as the boundary of its volume) is taken once.
    const TopoDS_Shape& shape = ZOVOccShape(shell);
    // A shell is recognised by its first face, looked up among the faces already sorted as open or
    // closed. If shell A is listed twice, the second pass finds that face and skips it. A shell
    // without faces has nothing to compare and is left out.
    TopExp_Explorer first(shape, TopAbs_FACE);
    if (!first.More()) continue;
    bool seen = false;
    for (TopExp_Explorer ex(open, TopAbs_FACE); ex.More() && !seen; ex.Next()) seen = ex.Current().IsSame(first.Current());
    for (const TopoDS_Shape& c : closed)
      for (TopExp_Explorer ex(c, TopAbs_FACE); ex.More() && !seen; ex.Next()) seen = ex.Current().IsSame(first.Current());
    if (seen) continue;
    if (shell->IsClosed())
      closed.push_back(shape);
    else
      builder.Add(open, shape);
  }
  // Appended even when no shell is open, so the bodies of closed shells always follow it.
  ioBodies.Append(ZOVOccCreateBody(iFactory, open));
  for (const TopoDS_Shape& s : closed)
    if (ZOVBody* b = ZOVOccCreateBody(iFactory, s)) ioBodies.Append(b);
}
