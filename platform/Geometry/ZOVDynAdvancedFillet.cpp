// Tritangent rounds: the section of the ribbon homotopy's tritangent tool swept and cut.
#include "ZOVDynAdvancedFillet.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopExp.hxx>
#include <Standard_Failure.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccFaceFillets.h"
#include "ZOVOccFilletLaws.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopData.h"
#include "ZOVTopRibbonHomotopy.h"

namespace {

// The section moved along the axis to start at iFrom, swept up to iTo.
TopoDS_Shape Swept(const TopoDS_Shape& iSection, const gp_Dir& iAxis, double iFrom, double iTo) {
  // Any vertex serves to place the section, because the section is taken to lie in a plane across
  // iAxis: all its points then have the same position along it. The section must hold at least one
  // vertex. With the vertex at 12, iFrom 5 and iTo 30, the section moves by -7 and is then swept
  // over 25.
  TopExp_Explorer vertex(iSection, TopAbs_VERTEX);
  const double at = gp_Vec(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())).XYZ()).Dot(gp_Vec(iAxis));
  gp_Trsf move;
  move.SetTranslation(gp_Vec(iAxis) * (iFrom - at));
  // The geometry is copied, so that the prism shares none with the section's body, which
  // RunOperator removes from the factory once the round is made.
  TopoDS_Shape placed = BRepBuilderAPI_Transform(iSection, move, Standard_True).Shape();
  return BRepPrimAPI_MakePrism(placed, gp_Vec(iAxis) * (iTo - iFrom)).Shape();
}

// A round on a surface body: its faces' parts inside the swept removed section taken away (swept a
// margin past both ends, so that faces ending there are not left lying on its caps), and the round's
// face (the arc of the round's section swept; cut down to the kept region when given) sewn in their
// place. The round's cells are made from the removed face.
ZOVOccFaceRoundStatus SurfaceRound(ZOVGeoFactory* iFactory, ZOVBody* iBody, ZOVCell* iRemovedFace,
                                   const TopoDS_Shape& iRemoved, const TopoDS_Shape& iRound, const gp_Dir& iAxis,
                                   double iFrom, double iTo, double iMargin, const TopoDS_Shape* iKept,
                                   ZOVRoxJournalList* iJournal,
                                   ZOVBody*& oResult, std::string& oMessage) {
  oResult = nullptr;
  try {
    TopExp_Explorer any(iRemoved, TopAbs_VERTEX);
    // An empty section or an extent no longer than the modeller's confusion distance answers
    // NotMade, not Failure: RunOperator reports the two differently when limits were given.
    if (!any.More() || iTo - iFrom <= Precision::Confusion()) {
      oMessage = "empty section";
      return ZOVOccFaceRoundNotMade;
    }
    TopoDS_Shape tool = Swept(iRemoved, iAxis, iFrom - iMargin, iTo + iMargin);
    // The arc of the round's section in one piece: from one end of its chord to the other through the
    // circle's point farthest on the arc's side.
    TopoDS_Edge chord, onArc;
    // The section's outline is expected to have a straight edge, the chord, and one or more
    // circular edges. The first of each is enough: the chord gives the arc's ends, and any piece
    // of the arc gives its circle and its side.
    for (TopExp_Explorer e(iRound, TopAbs_EDGE); e.More(); e.Next()) {
      const GeomAbs_CurveType type = BRepAdaptor_Curve(TopoDS::Edge(e.Current())).GetType();
      if (type == GeomAbs_Line && chord.IsNull()) chord = TopoDS::Edge(e.Current());
      if (type == GeomAbs_Circle && onArc.IsNull()) onArc = TopoDS::Edge(e.Current());
    }
    if (chord.IsNull() || onArc.IsNull()) {
      oMessage = "no arc in the round's section";
      return ZOVOccFaceRoundFailure;
    }
    const gp_Pnt p1 = BRep_Tool::Pnt(TopExp::FirstVertex(chord)), p2 = BRep_Tool::Pnt(TopExp::LastVertex(chord));
    BRepAdaptor_Curve circle(onArc);
    const gp_Pnt q = circle.Value(0.5 * (circle.FirstParameter() + circle.LastParameter()));
    // Taking the part along the chord out of p1-q leaves the direction from the chord towards the
    // arc. With p1 (0,0), p2 (8,0), centre (4,3), radius 5 and q (8,6), side goes from (8,6) to
    // (0,6).
    gp_Vec along(p1, p2), side(p1, q);
    along.Normalize();
    side -= along * side.Dot(along);
    // A point q on the chord's own line tells no side, and normalizing a null vector would raise
    // an exception.
    if (side.Magnitude() < Precision::Confusion()) {
      oMessage = "no arc in the round's section";
      return ZOVOccFaceRoundFailure;
    }
    // In the same example the point is (4,3) plus 5 times (0,1), so (4,8), and the arc runs (0,0),
    // (4,8), (8,0). Using q itself would be fragile: it may lie close to p1 or p2 when the arc
    // comes in several edges.
    const gp_Pnt far = circle.Circle().Location().Translated(side.Normalized() * circle.Circle().Radius());
    const TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p1, far, p2).Value()).Edge();
    // Swept without the margin, the round's face ends with the common extent, while the removing
    // tool goes a hundredth of the radius further at each end (0.05 for a radius of 5).
    TopoDS_Shape round = Swept(arc, iAxis, iFrom, iTo);
    if (iKept) {
      // The tool and the round are cut down by the same region, so that the opening made in the
      // body and the face that fills it still have matching borders. A tool left without a solid
      // or a round left without a face means that the limits exclude the round.
      tool = BRepAlgoAPI_Common(tool, *iKept).Shape();
      round = BRepAlgoAPI_Common(round, *iKept).Shape();
      if (!TopExp_Explorer(tool, TopAbs_SOLID).More() || !TopExp_Explorer(round, TopAbs_FACE).More()) {
        oMessage = "the limits keep nothing of the round";
        return ZOVOccFaceRoundNotMade;
      }
    }
    const TopoDS_Shape& shape = ZOVOccShape(iBody);
    BRepAlgoAPI_Cut cut(shape, tool);
    if (!cut.IsDone()) {
      oMessage = "boolean not done";
      return ZOVOccFaceRoundFailure;
    }
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    // The sewing tolerance follows the body's size, with a floor for small ones: a box diagonal of
    // 1000 gives 1e-4, while a diagonal of 2 would give 2e-7 and is raised to 1e-6. SquareExtent
    // is the squared diagonal, hence the root.
    BRepBuilderAPI_Sewing sewing(std::max(1e-7 * std::sqrt(box.SquareExtent()), 10.0 * Precision::Confusion()));
    sewing.Add(cut.Shape());
    for (TopExp_Explorer f(round, TopAbs_FACE); f.More(); f.Next()) sewing.Add(f.Current());
    sewing.Perform();
    const TopoDS_Shape r = sewing.SewedShape();
    int faces = 0, rounds = 0;
    for (TopExp_Explorer f(r, TopAbs_FACE); f.More(); f.Next(), ++faces)
      if (BRepAdaptor_Surface(TopoDS::Face(f.Current())).GetType() == GeomAbs_Cylinder) ++rounds;
    // Sewing can finish without joining anything useful, so the result is accepted only with at
    // least one cylindrical face and a passed validity check. The body is created after this test,
    // so a refused shape never enters the factory.
    if (!faces || !rounds || !BRepCheck_Analyzer(r).IsValid()) {
      oMessage = "round result is no valid surface";
      return ZOVOccFaceRoundFailure;
    }
    oResult = ZOVOccCreateBody(iFactory, r);
    if (iJournal) {
      // The history starts with each cell of the input body, dimensions 0 to 3, entered against
      // itself. The cut and the sewing are then added in the order they ran, because the sewing
      // worked on the shapes the cut left.
      ZOVOccHistory history;
      for (int dim = 0; dim <= 3; ++dim)
        for (int i = 1; i <= iBody->GetNbCells(dim); ++i) {
          const TopoDS_Shape& s = ZOVOccShape(iBody->GetCell(dim, i));
          history.Add(s, s, ZOVRoxInfoNone, false);
        }
      history.Step(cut.Shape(), cut);
      // The sewing class has no Modified and Generated queries like those of the boolean, so this
      // function gives its images. A shape that the sewing did not change adds none.
      history.Step(r, [&](const TopoDS_Shape& iShape, TopTools_ListOfShape& oImages) {
        if (sewing.IsModifiedSubShape(iShape)) oImages.Append(sewing.ModifiedSubShape(iShape));
      });
      history.AddMissing(r, {ZOVOccHistory::Origin{ZOVOccShape(iRemovedFace), ZOVRoxInfoNone, true}});
      ZOVListPtrZOVBody inputs;
      inputs.Append(iBody);
      ZOVOccWriteJournal(iJournal, oResult, inputs, history);
    }
    return ZOVOccFaceRoundDone;
  } catch (const Standard_Failure& f) {
    // The modeller's message may be null, which a std::string cannot be assigned from. Only the
    // modeller's exceptions are turned into a status here; a ZOVError goes on to the caller.
    oMessage = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    return ZOVOccFaceRoundFailure;
  }
}

}  // namespace

// Nothing is checked here: empty sets, null cells and cells of another body are refused by the
// operator's run.
ZOVDynRemoveFaceFilletRibbon::ZOVDynRemoveFaceFilletRibbon(const ZOVListPtrZOVCell& iFirst,
                                                           const ZOVListPtrZOVCell& iSecond,
                                                           const ZOVListPtrZOVCell& iRemoved)
    : _first(iFirst), _second(iSecond), _removed(iRemoved) {}

ZOVDynRemoveFaceFilletRibbon::~ZOVDynRemoveFaceFilletRibbon() = default;

ZOVDynAdvancedFillet::ZOVDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynAdvancedFillet::~ZOVDynAdvancedFillet() = default;

void ZOVDynAdvancedFillet::Append(ZOVDynRemoveFaceFilletRibbon* iRibbon) {
  // A null ribbon is ignored, so a run after nothing else was appended fails as one without a
  // ribbon.
  if (iRibbon) _ribbons.Append(iRibbon);
}

void ZOVDynAdvancedFillet::AddPointLimit(const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection) {
  _pointLimits.emplace_back(iPoint, iDirection);
}

void ZOVDynAdvancedFillet::AddLimitingSurface(ZOVFace* iFace, int iFlip) {
  // A null face adds no limit and raises no error. The flip is kept as given, and the run reads
  // only the value 1 as flipped.
  if (iFace) _surfaceLimits.emplace_back(ZOVBaseUnknown_var(iFace), iFlip);
}

void ZOVDynAdvancedFillet::AddLimitingBody(ZOVBody* iBody, ZOVDomain* iDomain, short iOrientation) {
  // Both the body and its domain are needed; without either, no limit is added.
  if (iBody && iDomain) _bodyLimits.push_back({ZOVBody_var(iBody), iDomain, iOrientation});
}

namespace {
// One observer is shared by all operators of the process, and stays set until it is replaced or
// set to null.
ZOVDynAdvancedFillet::RunObserver sRunObserver = nullptr;
}  // namespace

void ZOVDynAdvancedFillet::SetRunObserverForTests(RunObserver iObserver) { sRunObserver = iObserver; }

void ZOVDynAdvancedFillet::RunOperator() {
  // The observer is called before any check, so it also sees runs that are then refused.
  if (sRunObserver) sRunObserver(*this);
  // Exactly one ribbon is accepted: two raise the same error as none.
  if (!_body || _ribbons.Size() != 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
  // The cast holds because Append, the one place that fills the list, takes only this ribbon type.
  // These lists count from 1.
  auto* ribbon = static_cast<ZOVDynRemoveFaceFilletRibbon*>(_ribbons[1]);
  // The order first, second, removed is relied on below: faces[2] is the removed face, whose
  // centre places the section and which is the origin of the round's cells in a surface body.
  const ZOVListPtrZOVCell* sets[3] = {&ribbon->GetFirstFaces(), &ribbon->GetSecondFaces(), &ribbon->GetRemovedFaces()};
  ZOVCell* faces[3];
  for (int i = 0; i < 3; ++i) {
    if (sets[i]->Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    // Every cell of a set must be a face of the body, even those after the first, which the round
    // does not use.
    for (ZOVCell* c : *sets[i])
      if (!c || c->GetDimension() != 2 || !_body->ContainsCell(c))
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    faces[i] = (*sets[i])[1];
    if (sets[i]->Size() > 1) RecordUnhonoured("Faces: the first face of each set is used");
  }
  if (_continuity) RecordUnhonoured("ContinuityLevel: the round is tangent");
  if (ribbon->GetMaxOption()) RecordUnhonoured("MaxOption");
  // The limits as the edge fillet's: the round's sweep kept on their side, meeting the three faces.
  std::vector<ZOVOccFilletLimit> limits;
  for (const auto& l : _pointLimits) limits.emplace_back(ZOVOccPnt(l.first), ZOVOccDir(l.second));
  for (const auto& l : _surfaceLimits)
    if (auto* face = dynamic_cast<ZOVFace*>(l.first.get())) limits.emplace_back(TopoDS::Face(ZOVOccShape(face)), l.second == 1);
  ZOVOccBodyLimits(_bodyLimits, limits);
  // Planes, and in a solid cylinders along their common direction (the section checks it).
  const bool volume = TopExp_Explorer(ZOVOccShape(_body.get()), TopAbs_SOLID).More();
  for (int i = 0; i < 3; ++i) {
    const GeomAbs_SurfaceType type = BRepAdaptor_Surface(TopoDS::Face(ZOVOccShape(faces[i]))).GetType();
    if (type != GeomAbs_Plane && !(volume && type == GeomAbs_Cylinder))
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure,
                                   volume ? "a tritangent round of faces neither planar nor cylindrical"
                                          : "a tritangent round of faces that are not planar"));
  }

  // The section through the removed face's centre (no journal of its own).
  GProp_GProps props;
  // The centre is that of the face's area. It only places the section plane along the common
  // direction; the length of the sweep comes from the faces' extent further down.
  BRepGProp::SurfaceProperties(ZOVOccShape(faces[2]), props);
  ZOVTopData scratch(GetSoftwareConfiguration(), nullptr);
  ZOVTritangentFilletTool tool(GetSoftwareConfiguration());
  ZOVTopRibbonHomotopy section(GetFactory(), &scratch, _body, static_cast<ZOVFace*>(faces[0]),
                               static_cast<ZOVFace*>(faces[1]), static_cast<ZOVFace*>(faces[2]), nullptr,
                               ZOVMathOf(props.CentreOfMass()), &tool);
  // With this setting the section is the region to take away, between the round and the removed
  // face. The second section, made for a surface body, leaves it off and so gives the round's own
  // outline, from which SurfaceRound reads the chord and the arc.
  section.SetRemovedMaterial(true);
  ZOVBody* roundBody = nullptr;
  try {
    section.Run();
    if (!volume) {  // the round's own section gives its arc
      ZOVTopRibbonHomotopy round(GetFactory(), &scratch, _body, static_cast<ZOVFace*>(faces[0]),
                                 static_cast<ZOVFace*>(faces[1]), static_cast<ZOVFace*>(faces[2]), nullptr,
                                 ZOVMathOf(props.CentreOfMass()), &tool);
      round.Run();
      roundBody = round.GetResult();
    }
  } catch (ZOVError* e) {
    // The text is copied before the error is flushed, then carried into the new error.
    std::string why = e->GetNLSMessage().ConvertToChar();
    e->Flush();
    // The first section may have succeeded before the second one threw; its body is removed so
    // that a failed run leaves no working body in the factory.
    if (section.GetResult()) GetFactory()->Remove(section.GetResult());
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, ("no tritangent section: " + why).c_str()));
  }
  ZOVBody* sectionBody = section.GetResult();
  // Stored as soon as the section exists, so the radius can be read even when the sweep or the cut
  // fails afterwards.
  _radius = section.GetRadius();
  TopoDS_Shape region = ZOVOccShape(sectionBody);
  TopExp_Explorer sectionFace(region, TopAbs_FACE);
  // The normal of the section's plane is the direction of the sweep, which is why the section face
  // has to be planar.
  gp_Dir axis = BRepAdaptor_Surface(TopoDS::Face(sectionFace.Current())).Plane().Axis().Direction();
  double from = 0.0, to = 0.0;
  std::vector<TopoDS_Shape> supports;
  for (ZOVCell* f : faces) supports.push_back(ZOVOccShape(f));
  bool common = ZOVOccCommonExtent(supports, axis, from, to);
  ZOVBody* result = nullptr;
  // This text, with the status preset to failure below, is what the run reports when neither way
  // of making the round is entered.
  std::string message = "faces without common extent";
  TopoDS_Shape kept;
  if (common && !limits.empty()) {
    TopoDS_Compound meeting;
    BRep_Builder builder;
    builder.MakeCompound(meeting);
    for (const TopoDS_Shape& f : supports) builder.Add(meeting, f);
    if (!ZOVOccKeptRegion(ZOVOccShape(_body.get()), limits, meeting, kept, message)) {
      // The throw leaves the function, so the working bodies have to be removed first, here as on
      // the normal way.
      GetFactory()->Remove(sectionBody);
      if (roundBody) GetFactory()->Remove(roundBody);
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str()));
    }
  }
  ZOVOccFaceRoundStatus status = ZOVOccFaceRoundFailure;
  // In a solid, the swept region is cut by a boolean that closes the volume itself. A surface body
  // has no inside to close, so SurfaceRound opens the faces and sews the round's face in.
  if (common && volume)
    status = ZOVOccSweptSectionBoolean(GetFactory(), _body, region, axis, from, to, false, GetJournal(), result, message,
                                       limits.empty() ? nullptr : &kept);
  else if (common)
    status = SurfaceRound(GetFactory(), _body, faces[2], region, ZOVOccShape(roundBody), axis, from, to,
                          1e-2 * _radius, limits.empty() ? nullptr : &kept, GetJournal(), result, message);
  // The working bodies go before the status is looked at, so that success and failure both leave
  // only the result in the factory.
  GetFactory()->Remove(sectionBody);
  if (roundBody) GetFactory()->Remove(roundBody);
  // Not made under limits is blamed on the input, since the limits may leave nothing to round. The
  // same status without limits falls through to the next line as a failure of the modeller.
  if (status == ZOVOccFaceRoundNotMade && !limits.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str()));
  if (status != ZOVOccFaceRoundDone) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, message.c_str()));
  SetResult(result);
}

ZOVDynAdvancedFillet* ZOVCreateDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynAdvancedFillet(iFactory, iTopData, iBody);
}
