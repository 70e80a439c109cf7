// The table of step kinds: one line per row, defined in the family's Step*.cpp file.
#include "RecipeSteps.h"

namespace pymrecipe {

extern const StepKind kSketchStep, kPadStep, kPocketStep, kMultiPadStep, kMultiPocketStep, kSetStep, kUpdateStep,
    kCheckStep, kBodyStep, kCurrentBodyStep, kAddStep, kRemoveStep, kIntersectStep, kAssembleStep, kTrimStep,
    kSurfaceStep, kCloseSurfaceStep, kShaftStep, kGrooveStep, kShellStep, kHoleStep, kFilletStep, kSwitchStep,
    kMirrorStep, kRemoveFaceStep, kDefeaturingStep, kChamferStep, kDraftStep, kRibStep, kSlotStep, kSolidCombineStep,
    kThicknessStep, kThickSurfaceStep, kDatumPlaneStep, kDatumPointStep, kPointsRepetitionStep, kExtrudeSurfaceStep, kSplitStep,
    kScalingStep, kThreadStep, kTessellateStep, kPaintStep, kLoftStep, kTranslateStep, kRotateStep, kSymmetryStep,
    kAxisToAxisStep, kAffinityStep, kStiffenerStep, kRectPatternStep, kCircPatternStep, kUserPatternStep;
extern const StepKind kFaceFilletStep, kTritangentStep, kAutoFilletStep;
extern const StepKind kExplodeStep;
extern const StepKind kSewSurfaceStep, kAlignStep;

const std::vector<const StepKind*>& StepKinds() {
  static const std::vector<const StepKind*> kinds = {
      &kSketchStep,
      &kPadStep,
      &kPocketStep,
      &kMultiPadStep,
      &kMultiPocketStep,
      &kSetStep,
      &kUpdateStep,
      &kCheckStep,
      &kBodyStep,
      &kCurrentBodyStep,
      &kAddStep,
      &kRemoveStep,
      &kIntersectStep,
      &kAssembleStep,
      &kTrimStep,
      &kSurfaceStep,
      &kCloseSurfaceStep,
      &kShaftStep,
      &kGrooveStep,
      &kShellStep,
      &kHoleStep,
      &kFilletStep,
      &kFaceFilletStep,
      &kTritangentStep,
      &kAutoFilletStep,
      &kSwitchStep,
      &kExplodeStep,
      &kMirrorStep,
      &kRemoveFaceStep,
      &kDefeaturingStep,
      &kChamferStep,
      &kDraftStep,
      &kRibStep,
      &kSlotStep,
      &kSolidCombineStep,
      &kThicknessStep,
      &kThickSurfaceStep,
      &kDatumPlaneStep,
      &kDatumPointStep,
      &kPointsRepetitionStep,
      &kExtrudeSurfaceStep,
      &kSplitStep,
      &kSewSurfaceStep,
      &kAlignStep,
      &kScalingStep,
      &kThreadStep,
      &kTessellateStep,
      &kPaintStep,
      &kLoftStep,
      &kTranslateStep,
      &kRotateStep,
      &kSymmetryStep,
      &kAxisToAxisStep,
      &kAffinityStep,
      &kStiffenerStep,
      &kRectPatternStep,
      &kCircPatternStep,
      &kUserPatternStep,
  };
  return kinds;
}

}  // namespace pymrecipe
