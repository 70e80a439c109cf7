// A solid split by a skin, the pieces of one side kept.
#include "ZOVDynSplit.h"

#include <cmath>
#include <string>

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Builder.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// The side of the splitter a piece lies on: found at a face of the piece on the splitter, where the
// piece's material lies against that face's outward normal. 0 along the splitter's normal, 1
// against, -1 when the piece touches no splitter face.
int SideOf(const TopoDS_Shape& iPiece, const TopoDS_Shape& iSplitter, double iTol) {
  // The first face that passes all the tests below decides for the whole piece; faces that give no
  // clear answer are passed over.
  for (TopExp_Explorer ex(iPiece, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    gp_Pnt p;
    gp_Vec n;
    if (!ZOVOccFaceMiddle(f, p, n)) continue;
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(p), iSplitter);
    // Most faces of a piece come from the solid and not from the splitter; the distance from the
    // face's middle sorts them out, with ten tolerances of slack for what the cut may have
    // shifted.
    if (!distance.IsDone() || distance.NbSolution() == 0 || distance.Value() > 10 * iTol) continue;
    // Parameters on a face exist only when the nearest point lies inside one; for an edge or
    // vertex of the splitter the call for them below would throw.
    if (distance.SupportTypeShape2(1) != BRepExtrema_IsInFace) continue;
    const TopoDS_Face on = TopoDS::Face(distance.SupportOnShape2(1));
    double u, v;
    distance.ParOnFaceS2(1, u, v);
    gp_Pnt q;
    gp_Vec m;
    // This normal follows the orientation of the splitter's face, so reversing the splitter
    // exchanges sides 0 and 1. Its length is an area factor that can vanish at a singular point,
    // hence the check before normalizing.
    BRepGProp_Face(on).Normal(u, v, q, m);
    if (m.Magnitude() < gp::Resolution()) continue;
    m.Normalize();
    // A face crossing the splitter at its middle only (not lying on it) tells nothing.
    if (std::abs(n.Dot(m)) < 1.0 - 1e-6) continue;
    // The piece's material is along -n.
    return -n.Dot(m) > 0 ? 0 : 1;
  }
  // As -1 equals neither side, such a piece is dropped when one side is kept.
  return -1;
}

// These three are shared by every split in the process, whichever operator runs.
int g_splitTestFailures = 0;
ZOVTopErrorCode g_splitTestCode = ZOVTopErrors::MixPolyExactInputs;
long g_splitRuns = 0;

}  // namespace

void ZOVDynSplit::SetTestFailures(int iRuns, const ZOVTopErrorCode& iCode) {
  g_splitTestFailures = iRuns > 0 ? iRuns : 0;
  g_splitTestCode = iCode;
}

long ZOVDynSplit::GetRunCount() { return g_splitRuns; }

ZOVDynSplit::ZOVDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSplitter, int iSide)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _splitter(iSplitter), _side(iSide) {}

ZOVDynSplit::~ZOVDynSplit() = default;

void ZOVDynSplit::SetVolumes(const ZOVListPtrZOVCell& iVolumes) {
  _volumes.clear();
  for (ZOVCell* c : iVolumes)
    if (c) _volumes.emplace_back(c);
}

void ZOVDynSplit::SetDisconnectSettings(int iExtension, int iSide) {
  // A splitter of one planar face extended across the solid cuts as its plane; any other splitter is
  // used as far as it reaches.
  ZOVFace* face = _splitter && _splitter->GetNbCells(2) == 1 ? dynamic_cast<ZOVFace*>(_splitter->GetCell(2, 1)) : nullptr;
  // The plane is looked up for extension 2 alone; with any other value, or a splitter that is not
  // one planar face, the pointer stays null and the splitter body remains in use.
  ZOVPlane* plane = iExtension == 2 && face ? dynamic_cast<ZOVPlane*>(face->GetSurface(nullptr)) : nullptr;
  if (plane)
    SetSplittingPlane(plane);
  else if (iExtension)
    RecordUnhonoured("Disconnection extension " + std::to_string(iExtension) + ": the splitter used as it is");
  if (iSide) RecordUnhonoured("Disconnection side " + std::to_string(iSide) + ": every piece kept");
}

void ZOVDynSplit::SetSplittingBody(ZOVBody* iBody) {
  _splitter = iBody;
  // Run looks at the plane first, so a plane left set here would win over the new body.
  _plane = nullptr;
}

void ZOVDynSplit::SetSplittingPlane(ZOVPlane* iPlane) {
  _plane = iPlane;
  _splitter = nullptr;
}

void ZOVDynSplit::RunOperator() {
  // Reset first, so that a run that throws reports no pieces.
  _pieces = 0;
  if (_plane) {
    // The plane as a face across the solid, held by the operator only.
    Handle(Geom_Surface) surface = ZOVOccSurface(_plane.get());
    GeomAdaptor_Surface adaptor(surface);
    if (surface.IsNull() || adaptor.GetType() != GeomAbs_Plane)
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no splitter"));
    const TopoDS_Face face = ZOVOccPlaneAcross(adaptor.Plane(), ZOVOccShape(_body), ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2));
    if (face.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
    // The plane stays set, so a further run builds a fresh face for the body instead of reusing
    // this one.
    _splitter = ZOVOccCreateBody(GetFactory(), face);
    GetFactory()->Remove(_splitter.get(), 1);
  }
  if (!_splitter) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no splitter"));
  // Runs are counted once a splitter is there, including those that the test hook makes fail just
  // below.
  ++g_splitRuns;
  if (g_splitTestFailures > 0) {
    --g_splitTestFailures;
    ZOVThrow(ZOVNewTopObInError(g_splitTestCode));
  }
  const TopoDS_Shape& s = ZOVOccShape(_body);
  const TopoDS_Shape& tool = ZOVOccShape(_splitter);
  if (!TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  if (!TopExp_Explorer(tool, TopAbs_FACE).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no splitter"));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  // The volumes to divide, and those kept whole.
  TopTools_ListOfShape arguments, tools;
  std::vector<TopoDS_Shape> whole;
  // Chosen volumes matter in partition mode alone; otherwise the whole shape is the argument.
  if (_partition && !_volumes.empty()) {
    for (const ZOVCell_var& v : _volumes)
      if (v->GetDimension() != 3 || !_body->ContainsCell(v)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "volume"));
    for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next()) {
      bool chosen = false;
      // IsSame compares the solid and its location but not its orientation, so a volume is
      // recognised even if the body refers to it reversed.
      for (const ZOVCell_var& v : _volumes) chosen = chosen || ZOVOccShape(v.get()).IsSame(ex.Current());
      if (chosen)
        arguments.Append(ex.Current());
      else
        whole.push_back(ex.Current());
    }
  } else {
    arguments.Append(s);
  }
  // The solids handed to the splitter are counted to tell afterwards whether anything was cut.
  int divided = 0;
  for (TopTools_ListIteratorOfListOfShape it(arguments); it.More(); it.Next())
    for (TopExp_Explorer ex(it.Value(), TopAbs_SOLID); ex.More(); ex.Next()) ++divided;
  BRepAlgoAPI_Splitter splitter;
  tools.Append(tool);
  splitter.SetArguments(arguments);
  splitter.SetTools(tools);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "split"));
  const TopoDS_Shape& cut = splitter.Shape();
  std::vector<TopoDS_Shape> pieces, kept;
  for (TopExp_Explorer ex(cut, TopAbs_SOLID); ex.More(); ex.Next()) pieces.push_back(ex.Current());
  // A cut must raise the number of solids. With two solids going in, two coming out means that
  // neither was cut and the run throws; three means that one was cut, which is enough.
  if (pieces.size() < 2 || static_cast<int>(pieces.size()) <= divided)
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult, "the splitter does not cut the solid"));
  // The volumes kept whole join after the count above; added earlier, they would make an uncut
  // volume look divided.
  pieces.insert(pieces.end(), whole.begin(), whole.end());
  // In partition mode the side is not worked out, so pieces that touch no splitter face are kept
  // too.
  for (const TopoDS_Shape& piece : pieces)
    if (_partition || SideOf(piece, tool, tol) == _side) kept.push_back(piece);
  if (kept.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult, "no piece on the side kept"));
  TopoDS_Shape r;
  // A single piece stays a plain solid; several are grouped in a compound without being fused, so
  // neighbours remain separate solids.
  if (kept.size() == 1) {
    r = kept.front();
  } else {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& piece : kept) builder.Add(compound, piece);
    r = compound;
  }
  // The check comes before the body is created, so an invalid shape never becomes a result in the
  // factory.
  if (!BRepCheck_Analyzer(r).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "split"));
  _pieces = static_cast<int>(kept.size());
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), r);
  SetResult(result);
  // The split body is the one input named to the journal; the splitter is not passed as a parent.
  ZOVOccJournalFromMakeShape(GetJournal(), result, {_body.get()}, splitter, ZOVRoxInfoNone);
}

ZOVDynSplit* ZOVCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSplitter,
                               int iSide) {
  if (!iFactory || !iBody || !iSplitter || (iSide != 0 && iSide != 1)) return nullptr;
  return new ZOVDynSplit(iFactory, iTopData, iBody, iSplitter, iSide);
}

ZOVDynSplit* ZOVCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, int iSide) {
  if (!iFactory || !iBody || (iSide != 0 && iSide != 1)) return nullptr;
  return new ZOVDynSplit(iFactory, iTopData, iBody, nullptr, iSide);
}

ZOVDynSplit* ZOVVebbCreateDisconnectOneCellOnly(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                              const ZOVListPtrZOVCell& iVolumes, const ZOVListPtrZOVBody& iSkins) {
  // The list of skins counts from 1, and its first entry is the one used; further skins are
  // ignored.
  if (!iFactory || !iBody || iVolumes.Size() == 0 || iSkins.Size() == 0 || !iSkins[1]) return nullptr;
  // The side given here has no effect, since partition mode is switched on next.
  ZOVDynSplit* split = new ZOVDynSplit(iFactory, iTopData, iBody, iSkins[1], 0);
  split->SetPartitionMode(1);
  split->SetVolumes(iVolumes);
  return split;
}
