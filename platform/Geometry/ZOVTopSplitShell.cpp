// Split of a shell body by a cutting body.
#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLProp_SLProps.hxx>
#include <IntTools_Context.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopSplitShell.h"

namespace {
// 1 or 2: the side of the cutting shape a point lies on; 0 when it cannot be told (on it).
int SideOf(const gp_Pnt& iPoint, const TopoDS_Shape& iCutting, bool iSolid) {
  if (iSolid) {
    // A point within tolerance of the solid's boundary is classified neither out nor in and gives
    // 0.
    BRepClass3d_SolidClassifier cl(iCutting, iPoint, Precision::Confusion());
    if (cl.State() == TopAbs_OUT) return 1;
    if (cl.State() == TopAbs_IN) return 2;
    return 0;
  }
  BRepExtrema_DistShapeShape d(BRepBuilderAPI_MakeVertex(iPoint).Shape(), iCutting);
  if (!d.IsDone() || d.NbSolution() < 1) return 0;
  for (int i = 1; i <= d.NbSolution(); ++i) {
    // Only a nearest point inside a face has face parameters and a single normal. When several
    // points are equally near, the first such one with a defined normal decides.
    if (d.SupportTypeShape2(i) != BRepExtrema_IsInFace) continue;
    TopoDS_Face f = TopoDS::Face(d.SupportOnShape2(i));
    double u = 0.0, v = 0.0;
    d.ParOnFaceS2(i, u, v);
    BRepAdaptor_Surface s(f);
    BRepLProp_SLProps props(s, u, v, 1, Precision::Confusion());
    if (!props.IsNormalDefined()) continue;
    gp_Dir n = props.Normal();
    // The surface normal takes no account of the face's orientation, so a reversed face needs it
    // flipped.
    if (f.Orientation() == TopAbs_REVERSED) n.Reverse();
    // From a nearest point inside the face the vector runs along the normal, so this is the signed
    // distance: a point 5 above an upward face gives 5, side 1; a point 5 below gives -5, side 2.
    double side = gp_Vec(d.PointOnShape2(i), iPoint).Dot(gp_Vec(n));
    if (std::fabs(side) <= Precision::Confusion()) return 0;
    return side > 0 ? 1 : 2;
  }
  // Nearest to an edge or a vertex of the cutting faces: beyond their boundary.
  return 0;
}
}  // namespace

ZOVTopSplitShell::ZOVTopSplitShell(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iShell,
                                   ZOVBody* iCuttingBody, ZOVHybSelectionMode iSide)
    : ZOVTopOperator(iFactory, iTopData), _shell(iShell), _cutting(iCuttingBody), _side(iSide) {}

ZOVTopSplitShell::~ZOVTopSplitShell() = default;

void ZOVTopSplitShell::SetExtrapolationMode(ZOVHybExtrapolationMode iMode) {
  if (iMode == 1) RecordUnhonoured("ExtrapolationMode=1: the cutting body is not extrapolated");
}

void ZOVTopSplitShell::RunOperator() {
  if (!_shell || !_cutting || (_side != 1 && _side != 2)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& shell = ZOVOccShape(_shell);
  const TopoDS_Shape& cutting = ZOVOccShape(_cutting);
  if (!TopExp_Explorer(shell, TopAbs_FACE).More() || !TopExp_Explorer(cutting, TopAbs_FACE).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // One solid anywhere in the cutting body selects the inside/outside test; otherwise the face
  // normals decide.
  bool solid = TopExp_Explorer(cutting, TopAbs_SOLID).More();
  BRepAlgoAPI_Splitter splitter;
  TopTools_ListOfShape args, tools;
  args.Append(shell);
  tools.Append(cutting);
  splitter.SetArguments(args);
  splitter.SetTools(tools);
  // Keeps the splitter from altering the input shapes, which still belong to the shell and cutting
  // bodies.
  splitter.SetNonDestructive(Standard_True);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors())
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "split shell"));
  std::vector<TopoDS_Shape> kept;
  Handle(IntTools_Context) ctx = new IntTools_Context;
  // The splitter's shape holds pieces of its arguments only, so the tool's own faces are not
  // visited here.
  for (TopExp_Explorer ex(splitter.Shape(), TopAbs_FACE); ex.More(); ex.Next()) {
    gp_Pnt p;
    gp_Pnt2d uv;
    if (BOPTools_AlgoTools3D::PointInFace(TopoDS::Face(ex.Current()), p, uv, ctx) != 0) continue;
    // One inner point stands for the whole piece, as a piece does not cross the faces it was split
    // by. Side 0 never equals _side, so a piece lying on the cutting body is dropped.
    if (SideOf(p, cutting, solid) == _side) kept.push_back(ex.Current());
  }
  if (kept.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), ZOVOccShellsOfFaces(kept));
  SetResult(result);
  // Needs the splitter still alive, as its history tells what became of the shell's cells, and the
  // result body already made.
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_shell.get()}, splitter, ZOVRoxInfoSection);
}

ZOVTopSplitShell* ZOVCreateTopSplitShell(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iShell,
                                         ZOVBody* iCuttingBody, ZOVHybSelectionMode iSide,
                                         ZOVHybExtrapolationMode iExtrapolation) {
  if (!iFactory || !iShell || !iCuttingBody) return nullptr;
  ZOVTopSplitShell* op = new ZOVTopSplitShell(iFactory, iTopData, iShell, iCuttingBody, iSide);
  op->SetExtrapolationMode(iExtrapolation);
  return op;
}
