// The thread geometry of a technological result to propagate, made as a thread makes its own.
#include "ZOVPrtThreadTechResGeometry.h"

#include <cmath>
#include <memory>

#include "ZOVDirBodyExtremum.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMathPlane.h"
#include "ZOVToleranceServices.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopData.h"
#include "ZOVTopCreateDomains.h"

namespace {

// ReadValues fills this from a single GetThreadValues call, and the defaults stand as long as
// nothing is read. The type starts at -1, which is neither of the two cases ManageConicalThreadTap
// handles, so a thread left at that value is not usable. That method takes index 0 of the array as
// the nominal diameter, 3 as the minor diameter, 4 as the support diameter and 7 as the length.
struct ThreadValues {
  double v[13] = {};
  ZOVUnicodeString first, second;
  unsigned char flag = 0;
  int integer = 0, type = -1;
};

// The handle is tested before the call, so a result without the thread interface gives false and
// leaves oValues as it was.
bool ReadValues(const ZOVIPrtTechResToPropagateThread_var& iThread, ThreadValues& oValues) {
  return iThread && SUCCEEDED(iThread->GetThreadValues(oValues.v, oValues.first, oValues.second, oValues.flag,
                                                       oValues.integer, oValues.type));
}

// Callers need a vector of length 1, because products with it are used as distances along the
// axis. A direction that cannot be normalized becomes the X axis, so none of them has to test for
// failure.
ZOVMathVector Unit(const ZOVMathDirection& iDirection) {
  ZOVMathVector v(iDirection);
  if (v.Normalize() != 0) v = ZOVMathVector(1.0, 0.0, 0.0);
  return v;
}

// The result's faces in one body of the working factory: a shell of its own takes them all. Null
// without faces.
ZOVBody* FaceBody(ZOVGeoFactory* iWork, const ZOVITerTechResToPropagateBase_var& iBase) {
  ZOVListPtrZOVFace faces;
  iBase->GetFaces(ZOVUnicodeString(""), faces);
  // Lists count from 1, so faces[1] is the first face, and its type decides the type of the new
  // body. A body that is returned belongs to the caller, who removes it from the same factory
  // after the extremum searches.
  ZOVBody* body = ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(faces.Size() ? faces[1] : nullptr, iWork, 1);
  ZOVShell* shell = body ? body->CreateShell() : nullptr;
  if (!shell) {
    // A body without a shell would stay behind in the factory once null is returned, so it is
    // removed first.
    if (body) iWork->Remove(body, 1);
    return nullptr;
  }
  body->AddDomain(shell);
  for (ZOVFace* f : faces) shell->AddCell(f);
  return body;
}

// The least or greatest value of (P - O) . V over the face body; with oPlane, the plane through three
// points of the first edge where the value is reached (left unset when that result holds no edge).
// False when the operator fails.
bool FacesExtremum(ZOVGeoFactory* iWork, ZOVBody* iFaceBody, const ZOVMathAxis& iAxis, ZOVMinMax iMode,
                   double& oValue, ZOVMathPlane* oPlane = nullptr, bool* oPlaneFound = nullptr) {
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  bool found = false;
  try {
    ZOVTopData extremumData(config, nullptr);
    std::unique_ptr<ZOVDirBodyExtremumCoord> extremum(ZOVCreateDirBodyExtremum(
        iWork, &extremumData, iFaceBody, Unit(iAxis.GetThirdDirection()), iAxis.GetOrigin(), iMode));
    if (extremum) {
      extremum->Run();
      oValue = extremum->GetValue();
      ZOVBody* made = extremum->GetResult();
      // The plane is looked for only when the value is at most 0, that is when the faces start at
      // the axis origin or behind it. ComputePositionPoint uses a plane in that case only and
      // tests the same condition again.
      if (oPlane && oValue <= 0.0 && made && made->GetNbCells(1) > 0) {
        ZOVEdge* edge = dynamic_cast<ZOVEdge*>(made->GetCell(1, 1));
        ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
        if (curve) {
          ZOVCrvLimits limits;
          curve->GetLimits(limits);
          ZOVMathPoint p[3];
          // The ratios stay below 1 because a closed edge, such as a full circle, ends where it
          // starts, and two equal points span no plane. With limits from 0 to 10 the parameters
          // are 0, 3.3 and 6.6.
          const double ratios[3] = {0.0, 0.33, 0.66};
          // The cross product of the two chords, tested after this loop, has the size of an area,
          // so it is held against the square of the tolerance.
          for (int k = 0; k < 3; ++k)
            p[k] = curve->EvalPoint(ZOVCrvParam(limits.GetStart() + ratios[k] * (limits.GetEnd() - limits.GetStart())));
          // A straight edge spans no plane.
          if (((p[1] - p[0]) ^ (p[2] - p[0])).Norm() > ZOVGetDefaultTolerance() * ZOVGetDefaultTolerance()) {
            *oPlane = ZOVMathPlane(p[0], p[1] - p[0], p[2] - p[0]);
            if (oPlaneFound) *oPlaneFound = true;
          }
        }
      }
      // Only the value and the plane are kept; the body the operator made is removed from the
      // working factory.
      if (made) iWork->Remove(made, 1);
      // Set last, so an error thrown by a step above gives false even when oValue has already been
      // written.
      found = true;
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  return found;
}

// The part's element whose solid a result's thread is cut by: the body just below the part that
// holds the owner feature (through the booleans that consume it), or the part when the owner lies
// directly under it.
ZOVISpecObject_var HoldingElement(const ZOVISpecObject_var& iOwner) {
  // Climbs one holder at a time and stops just below the part. For a hole in body B, where B is
  // consumed by a boolean in body A and A lies under the part, the steps are B, then A, and A is
  // returned.
  ZOVISpecObject_var current = iOwner ? iOwner->GetFather() : ZOVISpecObject_var();
  if (!current || ZOVIPrtPart_var(current.get())) return current;
  while (current) {
    // A body consumed by a boolean continues at the father of that boolean instead of its own
    // father. Otherwise the climb could end at the consumed body and not at the one that holds the
    // combined solid.
    ZOVISpecObject_var boolean = GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(current.get()));
    ZOVISpecObject_var next = boolean ? boolean->GetFather() : current->GetFather();
    // A chain that ends before a part is reached gives null, which CreateIntersectionBodyTRTP
    // treats as having no solid to cut.
    if (!next) return next;
    if (ZOVIPrtPart_var(next.get())) return current;
    current = next;
  }
  return current;
}

}  // namespace

// The result's factory, base interface and axis system; false without factory or base.
static bool OpenResult(const ZOVBaseUnknown_var& iResult, ZOVGeoFactory_var& oFactory,
                       ZOVITerTechResToPropagateBase_var& oBase, ZOVMathAxis& oAxis) {
  // The return code is not used here, since S_OK can come with a null factory; the handles are
  // tested instead.
  RetrieveFactoryFromTRTP(iResult, oFactory);
  oBase = ZOVITerTechResToPropagateBase_var(iResult.get());
  if (!oFactory || !oBase) return false;
  oBase->GetAxisSystem(ZOVUnicodeString(""), oAxis);
  return true;
}

// Goes from the owner feature to its container and on to the geometric container, which must
// itself be a factory. A missing link gives a null oFactory but still S_OK, so callers have to
// test the handle. The error codes stand for a null result and for one without the base interface.
HRESULT RetrieveFactoryFromTRTP(const ZOVBaseUnknown_var& iResult, ZOVGeoFactory_var& oFactory) {
  oFactory = ZOVGeoFactory_var();
  if (!iResult) return E_FAIL;
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  if (!base) return E_NOINTERFACE;
  ZOVISpecObject_var owner = base->GetOwnerFeature();
  ZOVIPrtContainer_var container(owner ? owner->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  oFactory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  return S_OK;
}

// Measures the faces with two searches, least and greatest, from the axis origin along its third
// direction. The three outputs are written together at the end, so a failure leaves them
// untouched. Faces that reach from -2 to 10 give a height of 12.
HRESULT ComputeHeightAndMinAndMax(const ZOVBaseUnknown_var& iResult, double& oHeight, double& oMin, double& oMax) {
  ZOVGeoFactory_var factory;
  ZOVITerTechResToPropagateBase_var base;
  ZOVMathAxis axis;
  // A result that is not null but lacks the base interface gives S_OK with the outputs unwritten;
  // a null result or a missing factory gives E_FAIL. ComputePositionPoint answers in the same way.
  if (!OpenResult(iResult, factory, base, axis)) return base || !iResult ? E_FAIL : S_OK;
  ZOVGeoFactory* work = factory->GetGeoFactory();
  ZOVBody* faces = work ? FaceBody(work, base) : nullptr;
  if (!faces) return E_FAIL;
  double low = 0.0, high = 0.0;
  const bool found = FacesExtremum(work, faces, axis, ZOVMin, low) && FacesExtremum(work, faces, axis, ZOVMax, high);
  // Removed before the outcome is tested, so the temporary body goes on success and on failure
  // alike.
  work->Remove(faces, 1);
  if (!found) return E_FAIL;
  oMin = low;
  oMax = high;
  oHeight = high - low;
  return S_OK;
}

// The point starts as the axis origin and moves only when the faces start at the origin or behind
// it and their first edge spans a plane. Faces that start further along the axis therefore keep
// the origin.
HRESULT ComputePositionPoint(const ZOVBaseUnknown_var& iResult, ZOVMathPoint& oPoint, double& oMin) {
  ZOVGeoFactory_var factory;
  ZOVITerTechResToPropagateBase_var base;
  ZOVMathAxis axis;
  if (!OpenResult(iResult, factory, base, axis)) return base || !iResult ? E_FAIL : S_OK;
  ZOVGeoFactory* work = factory->GetGeoFactory();
  ZOVBody* faces = work ? FaceBody(work, base) : nullptr;
  if (!faces) return E_FAIL;
  oPoint = axis.GetOrigin();
  ZOVMathPlane plane;
  bool planeFound = false;
  const bool found = FacesExtremum(work, faces, axis, ZOVMin, oMin, &plane, &planeFound);
  work->Remove(faces, 1);
  if (!found) return E_FAIL;
  // Where the faces start: the axis meets the plane of the edge reached first, at one point.
  if (oMin <= 0.0 && planeFound) {
    // The step along v is (plane origin - axis origin) . normal, divided by v . normal. With the
    // axis origin at zero, v along Z and a plane through (5, 0, -3) with normal Z, it is -3 / 1
    // and the point is (0, 0, -3). The point stays on the axis even when the plane is tilted.
    const ZOVMathVector v = Unit(axis.GetThirdDirection());
    // Near zero the plane is parallel to the axis and gives no single meeting point. The division
    // is then skipped and the axis origin stays.
    const double across = v * ZOVMathVector(plane.GetNormal());
    if (std::fabs(across) > ZOVGetDefaultTolerance())
      oPoint = axis.GetOrigin() + ((plane.GetOrigin() - axis.GetOrigin()) * ZOVMathVector(plane.GetNormal()) / across) * v;
  }
  return S_OK;
}

// Gives the distance along the axis from the position point to the far end of the faces, which
// CreateProfileAndRevoluteTRTP passes on to the revolve.
HRESULT GetRelativeHeight(const ZOVBaseUnknown_var& iResult, double& oHeight) {
  oHeight = 0.0;
  if (!iResult) return E_FAIL;
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  if (!base) return E_NOINTERFACE;
  double height = 0.0, low = 0.0, high = 0.0;
  ZOVMathPoint p;
  ComputeHeightAndMinAndMax(iResult, height, low, high);
  ComputePositionPoint(iResult, p, low);
  ZOVMathAxis axis;
  base->GetAxisSystem(ZOVUnicodeString(""), axis);
  const ZOVMathVector v = Unit(axis.GetThirdDirection());
  const ZOVMathPoint o = axis.GetOrigin();
  const double w = (p - o) * v;
  // Between low and high the distance to the high end is enough. Before low, the gap and the whole
  // height are added: with low 3, high 13 and the point at 0, that is 3 + 10 = 13. With low -2,
  // high 10 and the point at -2, the first branch gives 12.
  oHeight = low <= w && w <= high ? p.DistanceTo(o + high * v) : p.DistanceTo(o + low * v) + height;
  return S_OK;
}

// The verdict is oUsable and not the return code: S_OK only says that the thread values could be
// read. For a type other than 0 and 1, oSupportDiameter is not written and oUsable stays 0.
HRESULT ManageConicalThreadTap(const ZOVBaseUnknown_var& iResult, double& ioThreadDiameter, double& oSupportDiameter,
                               unsigned char& oUsable, ZOVCone_var& oCone) {
  oUsable = 0;
  if (!iResult) return E_FAIL;
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  ThreadValues values;
  if (!base || !ReadValues(ZOVIPrtTechResToPropagateThread_var(iResult.get()), values)) return E_FAIL;
  ZOVListPtrZOVFace faces;
  base->GetFaces(ZOVUnicodeString(""), faces);
  oCone = ZOVCone_var();
  // The cone takes the face's exact parameter box as its limits.
  for (int i = 1; i <= faces.Size() && !oCone; ++i) {
    // The first conical face ends the search. Without one oCone stays null, and so does the cone
    // CreateProfileAndRevoluteTRTP passes on.
    oCone = dynamic_cast<ZOVCone*>(faces[i]->GetSurface());
    ZOVSurLimits box;
    if (oCone && SUCCEEDED(ZOVTopTools::Get2DExactBoundingBox(faces[i], box))) oCone->SetLimits(box);
  }
  // A tap on a cone from its narrow end: both diameters take the cone's change across the face.
  double delta = 0.0;
  if (oCone && values.type != 0) {
    // The end diameters at the axial places of the limits; the change over the generatrix between
    // them (the cone's parameter runs along it).
    double b = 0.0, c = 0.0;
    oCone->GetAxialValues(b, c);
    ZOVSurLimits limits;
    oCone->GetLimits(limits);
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    limits.GetExtremities(u0, u1, v0, v1);
    const double alpha = oCone->GetSemiAngle(), a = oCone->GetRadius(), t = std::tan(alpha);
    const double db = 2.0 * (a + t * b), dc = 2.0 * (a + t * c), support = values.v[4];
    // The change counts only when the second end lies further from the support diameter than the
    // first. With a support of 10 and ends of 10 and 14, 4 is greater than 0 and delta is
    // computed; with ends of 14 and 10 it stays 0.
    if (std::fabs(dc - support) > std::fabs(db - support)) {
      // cos(alpha) turns the length along the generatrix into an axial length, tan(alpha) turns
      // that into a change of radius, and 2 makes it a diameter. At 30 degrees over a length of
      // 10, delta is 2 * 0.5774 * 0.8660 * 10, about 10.
      delta = 2.0 * t * std::cos(alpha) * (v1 - v0);
      ioThreadDiameter += delta;
    }
  }
  const double nominal = values.v[0], minor = values.v[3], support = values.v[4], length = values.v[7];
  if (values.type == 1) {
    // Both diameters move by the same delta, so the comparison below depends on nominal and
    // support alone: nominal 12 on support 10 with a length is usable, and 10 on 10 is not.
    oSupportDiameter = support + delta;
    ioThreadDiameter = nominal + delta;
    oUsable = ioThreadDiameter != 0.0 && length != 0.0 && ioThreadDiameter > oSupportDiameter ? 1 : 0;
  } else if (values.type == 0) {
    // No delta here, since the cone step above leaves out type 0. The two diameters are not
    // compared either; a support diameter and a length are enough.
    oSupportDiameter = support;
    ioThreadDiameter = minor;
    oUsable = support != 0.0 && length != 0.0 ? 1 : 0;
  }
  return S_OK;
}

// S_OK does not mean that a body was made: an unusable thread, a missing factory and an error in
// the revolve all end that way. The caller has to look at oBody.
HRESULT CreateProfileAndRevoluteTRTP(const ZOVBaseUnknown_var& iResult, int iBuildFlag, ZOVEdge_var& oFirst,
                                     ZOVEdge_var& oSecond, ZOVRoxJournalList*& ioJournal, ZOVMathPoint& oThreadEnd,
                                     ZOVMathPoint& oSupportEnd, ZOVBody_var& oBody) {
  if (!iResult) return E_FAIL;
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  ThreadValues values;
  if (!base || !ReadValues(ZOVIPrtTechResToPropagateThread_var(iResult.get()), values)) return E_FAIL;
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  ZOVTopData data(config, ioJournal);
  ZOVGeoFactory_var factory;
  RetrieveFactoryFromTRTP(iResult, factory);
  double relative = 0.0;
  GetRelativeHeight(iResult, relative);
  ZOVMathAxis axis;
  base->GetAxisSystem(ZOVUnicodeString(""), axis);
  double thread = values.v[4], support = 0.0;
  unsigned char usable = 0;
  ZOVCone_var cone;
  // Replaces the starting diameters for types 0 and 1, so usable is read only after this call.
  ManageConicalThreadTap(iResult, thread, support, usable, cone);
  if (!usable || !factory) return S_OK;
  try {
    ZOVPrtThreadServices::CreateProfileAndRevol(factory.get(), Unit(axis.GetThirdDirection()), axis.GetOrigin(),
                                                axis.GetFirstDirection(), values.v[7], thread, support, relative,
                                                iBuildFlag, &data, oBody, &oThreadEnd, &oSupportEnd, &oFirst, &oSecond,
                                                cone.get());
  } catch (ZOVError* e) {
    e->Flush();
  }
  return S_OK;
}

// Takes the kind of edges and end points that CreateProfileAndRevoluteTRTP gives out, so that step
// comes first. The thread body is an unnamed parameter and plays no part.
HRESULT CreateExternalSkinTRTP(const ZOVBaseUnknown_var& iResult, ZOVEdge_var& iFirst, ZOVEdge_var& iSecond,
                               ZOVRoxJournalList*& ioJournal, const ZOVMathPoint& iThreadEnd,
                               const ZOVMathPoint& iSupportEnd, const ZOVBody_var&, ZOVBody_var& oSkin) {
  ZOVGeoFactory_var factory;
  RetrieveFactoryFromTRTP(iResult, factory);
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  if (!iResult || !factory || !base) return E_FAIL;
  if (ioJournal) ioJournal->Tass();
  ZOVMathAxis axis;
  base->GetAxisSystem(ZOVUnicodeString(""), axis);
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  // This data carries no journal. The thread service gets ioJournal as an argument of its own,
  // while the operator that builds the domains works without it.
  ZOVTopData data(config, nullptr);
  ZOVListPtrZOVCell faces;
  ZOVBody_var endFace;
  try {
    int wire = 0;
    ZOVPrtThreadServices::CreateExternalSkinTopBottomAndRevol(
        factory.get(), axis.GetOrigin(), axis.GetThirdDirection(), 1, ioJournal, &data, iFirst.get(), iSecond.get(),
        iThreadEnd, iSupportEnd, faces, endFace, wire);
    if (faces.Size() > 0) {
      std::unique_ptr<ZOVTopCreateDomains> domains(ZOVCreateTopCreateDomains(factory.get(), &data, faces));
      domains->Run();
      oSkin = domains->GetResult();
    }
  } catch (ZOVError* e) {
    e->Flush();
    // A skin already taken when the error came is removed from the factory and its handle cleared,
    // so the caller does not receive a half-made result.
    if (oSkin) factory->Remove(oSkin.get(), 1);
    oSkin = ZOVBody_var();
  }
  // The end face is not handed to the caller. Removing it after the catch block covers the failing
  // path too.
  if (endFace) factory->Remove(endFace.get(), 0);
  return S_OK;
}

HRESULT CreateIntersectionBodyTRTP(const ZOVBaseUnknown_var& iResult, ZOVRoxJournalList*& ioJournal,
                                   const ZOVBody_var& iThreadBody, ZOVBody_var& oBody) {
  ZOVGeoFactory_var factory;
  RetrieveFactoryFromTRTP(iResult, factory);
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  if (!iResult || !factory || !base) return E_FAIL;
  // The solid comes from the element just below the part and not from the owner's own body, so a
  // thread in a body consumed by a boolean is cut by the combined solid.
  ZOVBody_var solid = ZOVPrtThreadServices::SolidOfTool(ZOVIMechanicalTool_var(HoldingElement(base->GetOwnerFeature()).get()));
  // No solid or no thread body counts as nothing to cut: S_OK, with oBody unwritten.
  if (!solid || !iThreadBody) return S_OK;
  ZOVTopData data(nullptr, ioJournal);
  try {
    oBody = ZOVTopBooleanOperator::RelimitBody(factory.get(), &data, solid.get(), iThreadBody.get(), 1);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return S_OK;
}
