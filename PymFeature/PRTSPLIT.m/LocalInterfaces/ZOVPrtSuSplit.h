#ifndef ZOVPrtSuSplit_h
#define ZOVPrtSuSplit_h
// What the split, the sew surface and the align share: the attributes of their splitting element and
// side (the key family chosen by the interface the owner answers: ZOVISplit gives the split keys,
// ZOVISewing the sew-surface keys, else the align keys), the sewing switches, and the sewing road: the skin of the element sewn onto
// the body before the feature in place of the faces listed (a sew surface in one pass, an align one
// element after the other), or cutting the body when no face is listed; and the partition and the
// split by closed surfaces of the split.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include <vector>

#include "ZOVTopology.h"

class ZOVDynTrimSew;
class ZOVGeoFactory;
class ZOVTopOperator;
class ZOVOperatorError;
class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;
class ZOVTopData;

class ZOVPrtSuSplit {
 public:
  // The owner (not counted) is the feature object.
  explicit ZOVPrtSuSplit(ZOVBaseUnknown* iOwner) : _owner(iOwner) {}
  ~ZOVPrtSuSplit() { _owner = nullptr; }

  // Whether the feature of that type name (strSplit, strSewing, strAlign) may run fast: the current
  // level of the type's modification reaches the type's threshold; false for any other name.
  static int IsFastRunActivableForTheFeature(const char* iTypeName);

  // A B-rep element is a child of the feature while it is the element (one aggregated elsewhere moves
  // under the feature in the role strSplitPlane); null removes the element.
  void SetSplitPlane(const ZOVISpecObject_var& iElement);
  // Only the sides 0 and 1 are stored; any other value is ignored.
  void SetSplitType(int iType);
  ZOVISpecObject_var GetSplitPlane();
  int GetSplitType();
  // 0 only for a stored 0, else 1; a setter stores 0 or 1 and refuses any other value (E_FAIL).
  HRESULT GetSewingIntersectMode(int& oMode);
  HRESULT SetSewingIntersectMode(int iMode);
  HRESULT GetSewingSimplifyMode(int& oMode);
  HRESULT SetSewingSimplifyMode(int iMode);

  // The sewing road on the body before the feature: the result body, its topological data handed
  // over. Errors: "PrtInt3" without a skin, "PrtInt4" for a face that does not resolve in the body,
  // "PrtSplitInp5" when the skin does not close the body over the faces, "PrtSplitInp4" when it
  // leaves nothing.
  ZOVBody* Sew(ZOVBody* iBody, ZOVTopData** oTopData, bool iAlign);
  // The sew-skin operator's orientation, deviation, simplification and journaling.
  void SetSewSkinOptions(ZOVDynTrimSew& ioSew, short iOrientation, ZOVSoftwareConfiguration* iConfig);
  // Appends the faces of the elements that are B-rep references and resolve (each cell held by the
  // builder until it goes).
  void GetFacesOfBRepElements(const ZOVListValZOVISpecObject_var& iElements, ZOVListPtrZOVFace& ioFaces);
  // The faces that the feature's mapping object gives for the faces in; this host has no mapping
  // object, so the out list stays as it is.
  void GetMappedFaces(const ZOVISpecObject_var& iFeature, const ZOVListPtrZOVFace& iFaces, ZOVListPtrZOVFace& oFaces);

  // Runs an operator that divides the body and answers its result. One that divides nothing (an
  // EmptyResult error, or the body itself as result) fails with "PrtSplitInp4" for a split's cut
  // (iSplitKey), else "PrtInt3".
  static ZOVBody* RunDividing(ZOVTopOperator& ioOperator, ZOVBody* iBody, bool iSplitKey);

  // --- the split's partition, in the topological data given (its journal filled)
  // The volumes of the working body that the split's partition elements designate, each once: for a
  // face reference, the one volume bounded by the shell holding its first face; for a volume
  // reference, by its faces (iByVolume false: the volume whose shell they all border, or the one
  // shell a face borders alone) or by its own volumes. "PrtInt4" without elements, or for a volume
  // reference's face bordering no or more than two shells.
  void GetPartitionCells(ZOVBody* iBody, ZOVListPtrZOVCell& oCells, bool iByVolume = false);
  // The chosen volumes divided at the skin, every piece kept (with "ForceCreation", one volume and a
  // partition level of 10 or more, the cut faces' items rewritten with the side of each piece).
  // "PrtInt4" without elements or when they designate no volume, "PrtInt3" when nothing is divided.
  ZOVBody* ComputePartition(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin);
  // The chosen volumes divided at their concave edges, no skin. "PrtInt3" when nothing is divided.
  ZOVBody* ComputeAutoPartitioning(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  // For each face (a null entry skipped), appends its side of the splitting element's skin: 1 when
  // the skin's normal at the point nearest the face's vertex body points away from the face, else 2
  // (measured from the origin when no nearest point is found). A skin of one face covering its plane
  // is first relimited to the feature's shape. E_FAIL without a skin or that relimitation, when the
  // last face is null or found no nearest point, or when two sides were found equal.
  HRESULT ComputeFaceNormals(const ZOVListPtrZOVGeometry& iFaces, ZOVRawCollint& ioSides,
                             ZOVSoftwareConfiguration* iConfig);
  // A skin sorted into the splitting bodies (appended): first one of its open shells (empty when it
  // has none), then one per closed shell; all of them are also temporary bodies (held by the
  // factory). An object that is no body adds nothing.
  void SeparateClosedDomains(ZOVGeoFactory* iFactory, ZOVGeometry* iSplitting, ZOVListPtrZOVBody& ioSplitting,
                             ZOVListPtrZOVBody& ioTemporary);
  // The volume a closed skin bounds, and whether the skin's normals point out of it (1) or in (-1);
  // null when the skin is no closed shell.
  ZOVBody* CreateLumpFromClosedShell(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                     ZOVRoxJournalList* iJournal, ZOVBody* iSkin, int& oOrientation);
  // The target cut by the volume of a closed skin: with the skin's normals pointing out of it, split
  // type 0 keeps what lies inside, 1 what lies outside (the reverse for normals pointing in). Null
  // when there is no volume or the boolean fails.
  ZOVBody* SplitByClosedSurface(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVBody* iTarget,
                                ZOVBody* iSkin, ZOVRoxJournalList* iJournal, int iSide);

 private:
  ZOVISpecObject_var Spec();
  ZOVISpecAttrAccess_var Access();
  bool IsSewing();
  // The family's keys: ZOVISplit gives the split's, else ZOVISewing the sew surface's, else the align's.
  ZOVISpecAttrKey* SplitPlaneKey();
  ZOVISpecAttrKey* SplitTypeKey();
  // Bodies of the skin's free edges that lie away from the body, added to the error's first
  // diagnosis as its location.
  void LocateGaps(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVDynTrimSew* iSew,
                  ZOVOperatorError* ioError);
  // Whether a partition of one volume tells the cut faces apart by side: for a turned volume, when
  // the journal's cut faces are all its faces farthest from their axis and lie that far out.
  bool IsCutAtItsGreatestFaces(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVCell* iVolume,
                               ZOVRoxJournalList* iJournal);
  // The faces of the splitting element, mapped ones first.
  std::vector<ZOVFace*> ElementFaces(const ZOVISpecObject_var& iElement);
  ZOVBaseUnknown* _owner;
  std::vector<ZOVCell_var> _held;
};

#endif
