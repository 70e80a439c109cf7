#ifndef ZOVPrtFDraft_h
#define ZOVPrtFDraft_h
// Creation of drafts: the draft with its angle parameters and length, placed by context or in the
// procedural view and turned along the wanted pulling direction. A draft is made from "Pym.feat" with
// one or two pulling-direction sub-features ("PullDir", "PullDir2") that hold its directions, or,
// when the surface-design resource "Yub_LudDRAFT_Nobrel" was set at loading, by the surface-design
// library itself (first two forms and the default draft; it places the draft).
#include "ZOVIPrtDraft.h"
#include "ZOVPrtFBase.h"

class ZOVPrtFDraft : public ZOVPrtFBase {
 public:
  // Two angles, placed by context (5: not placed; 1 and 4: in context; others: procedural view); the
  // second side looks against the pulling direction.
  ZOVISpecObject_var CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 int iSecondOption, const ZOVListValZOVISpecObject_var* iSecondFaces,
                                 int iIndexedOption, ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                 ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle, int iFirstOption,
                                 int iFifthOption, int iContext, ZOVISpecObject_var iTarget);
  // Two angles and a draft mode, in the procedural view; the form and the first option only in mode 0
  // (form 0 becomes 3 with the form switch 1).
  ZOVISpecObject_var CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 int iSecondOption, const ZOVListValZOVISpecObject_var* iSecondFaces,
                                 int iIndexedOption, ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                 int iDraftMode, ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle,
                                 int iFirstOption, int iFifthOption, int iFormSwitch);
  // One angle within -90 to 90, in the procedural view.
  ZOVISpecObject_var CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 int iSecondOption, ZOVISpecObject_var iSecondElement, int iIndexedOption,
                                 ZOVISpecObject_var iThirdElement, const double* iPullingDirection, const void* iUnused,
                                 int iDraftForm, double iAngle);
  // One angle, placed by context.
  ZOVISpecObject_var CreateDraft(ZOVIContainer_var iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 int iSecondOption, ZOVISpecObject_var iSecondElement, int iIndexedOption,
                                 ZOVISpecObject_var iThirdElement, const double* iPullingDirection,
                                 ZOVISpecObject_var iReferenceElement, int iDraftForm, double iAngle, int iFirstOption,
                                 int iContext, ZOVISpecObject_var iTarget);
  // Both forms 1, both angles 5 (no manipulator), third option 3, fourth option 1, a tenth of the
  // model's scale as length; in the procedural view.
  ZOVISpecObject_var CreateDefaultDraft(ZOVIContainer_var iContainer);
  // The same draft, under the name the private factory uses.
  ZOVISpecObject_var CreateDraftWithTwoAngles(ZOVIContainer_var iContainer);
  // The draft catalog's start-ups of a draft's parameters, resulting curves and sub-domains
  // ("ZOVLudDraft.feat"); NULL_var in oStartUp when the container makes none.
  static void LoadParamStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
  static void LoadResultingCurveStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
  static void LoadSubDomainStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);

  // The length of a tenth of the model's scale, bounded below by 0.
  static void InitLengthParm(const ZOVIContainer_var& iContainer, const ZOVIPrtDraft_var& iDraft);
  // Turns the draft round when its first direction points away from the wanted one.
  static void OrientPullingDirection(const ZOVIPrtDraft_var& iDraft, const double* iWanted);

 private:
  // The draft's angle parameter of side iIndex (1 or 2): the one it has, else a new one holding iValue
  // ("DraftAngle", "DraftAngle2"), aggregated under the draft.
  static void CreateAngleParm(ZOVIVogParm_var& oParm, const ZOVIPrtDraft_var& iDraft, double iValue, int iIndex);
  // Both angles at iAngle, each bounded to -90..90 with its steps and proposed values; the second
  // one's secondary state is set to 0.
  static void CreateAngleParms(const ZOVIContainer_var& iContainer, const ZOVIPrtDraft_var& iDraft, double iAngle);
  // The draft of "Pym.feat" with its pulling-direction sub-features, one per direction asked.
  static ZOVISpecObject_var InstanciateDraft(const ZOVIContainer_var& iContainer, int iDirections);
  // The surface-design library's draft (ZOVILudPrivateFactory); NULL_var when none is made.
  static ZOVISpecObject_var SurfaceDesignDraft(const ZOVIContainer_var& iContainer, int iContext, int iDefault);
  // 5: nothing; 1 and 4: the draft's context, then in context; others: the procedural view.
  static HRESULT InsertDraft(const ZOVISpecObject_var& iTarget, const ZOVISpecObject_var& iDraft, int iContext);
};

#endif
