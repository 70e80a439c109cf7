#ifndef ZOVMmrApplicativeAttributes_h
#define ZOVMmrApplicativeAttributes_h
// Applicative attributes of faces: named values (knowledge parameters) that an application attaches
// to the faces of a feature's result. They are kept with the face cells themselves, so a face that a
// later feature keeps as it is (the same cell) shows them there too; a face split in pieces carries
// them on each piece. A copy of a face is a new cell: whoever makes copies reports the attributes
// onto them (ZOVPrtPatternServices::ReportAttributeOnPatternFace for patterns and mirrors).
//
// Faces are decoded accesses (ZOVIBRepAccess, e.g. from ZOVIMfGeometryAccess::GetBReps) or face
// references (ZOVIMfBRepFeature); their cells are the ones they designate in their feature's result.
#include <vector>

#include "ZOVLists.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMmrApplicativeAttributes {
 public:
  // Per face, in order, its attribute names and values (empty lists for a face without attributes;
  // those of the first of its cells). E_INVALIDARG for an element that is no face access or
  // reference, E_FAIL when a face designates no cell any more; the lists are then left empty.
  static HRESULT GetAttributesOnFaces(const ZOVListValZOVBaseUnknown_var& iFaces,
                                      std::vector<ZOVListValZOVUnicodeString>& oNames,
                                      std::vector<ZOVListValZOVBaseUnknown_var>& oValues);
  // Replaces the attributes of each face (all of its cells) by its names and values (as many lists
  // as faces, as many values as names, else E_INVALIDARG and nothing is written); empty lists remove
  // them. The options are reserved (an empty list). E_FAIL when a face designates no cell (the others
  // are written).
  static HRESULT SetAttributesOnFaces(const ZOVListValZOVBaseUnknown_var& iFaces,
                                      const std::vector<ZOVListValZOVUnicodeString>& iNames,
                                      const std::vector<ZOVListValZOVBaseUnknown_var>& iValues,
                                      const ZOVRawCollint& iOptions);
};

#endif
