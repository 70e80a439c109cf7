#ifndef ZOVPrtFDraft_h
#define ZOVPrtFDraft_h
// Creation of drafts: the draft with its angle parameters and length, placed by context and turned
// along the wanted pulling direction.
#include "ZOVPrtFBase.h"

class ZOVPrtFDraft : public ZOVPrtFBase {
 public:
  // First form: placed by context (5: not placed; 1 and 4: in context; others: procedural view).
  ZOVISpecObject_var CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 int iSecondOption, const ZOVListValZOVISpecObject_var* iSecondFaces,
                                 int iIndexedOption, ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                 ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle, int iFirstOption,
                                 int iFifthOption, int iContext, ZOVISpecObject_var iTarget);
};

#endif
