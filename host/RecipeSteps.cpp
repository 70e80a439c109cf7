// The table of step kinds: one line per row, in the order messages list the kinds; each row is
// defined in its family's Step*.cpp file.
#include "RecipeSteps.h"

namespace pymrecipe {

// The list is expanded twice below, into declarations and into addresses, so a row added here
// reaches both in the same position. Every row but the last needs its continuation backslash.
#define PYM_STEP_KINDS(X) \
  X(kSketchStep)          \
  X(kPadStep)             \
  X(kPocketStep)          \
  X(kMultiPadStep)        \
  X(kMultiPocketStep)     \
  X(kSetStep)             \
  X(kUpdateStep)          \
  X(kCheckStep)           \
  X(kBodyStep)            \
  X(kCurrentBodyStep)     \
  X(kAddStep)             \
  X(kRemoveStep)          \
  X(kIntersectStep)       \
  X(kAssembleStep)        \
  X(kTrimStep)            \
  X(kSurfaceStep)         \
  X(kCloseSurfaceStep)    \
  X(kShaftStep)           \
  X(kGrooveStep)          \
  X(kShellStep)           \
  X(kHoleStep)            \
  X(kFilletStep)          \
  X(kFaceFilletStep)      \
  X(kTritangentStep)      \
  X(kAutoFilletStep)      \
  X(kSwitchStep)          \
  X(kExplodeStep)         \
  X(kMirrorStep)          \
  X(kRemoveFaceStep)      \
  X(kDefeaturingStep)     \
  X(kChamferStep)         \
  X(kDraftStep)           \
  X(kRibStep)             \
  X(kSlotStep)            \
  X(kSolidCombineStep)    \
  X(kThicknessStep)       \
  X(kThickSurfaceStep)    \
  X(kDatumPlaneStep)      \
  X(kDatumPointStep)      \
  X(kPointsRepetitionStep)\
  X(kExtrudeSurfaceStep)  \
  X(kSplitStep)           \
  X(kSewSurfaceStep)      \
  X(kAlignStep)           \
  X(kScalingStep)         \
  X(kThreadStep)          \
  X(kTessellateStep)      \
  X(kPaintStep)           \
  X(kLoftStep)            \
  X(kTranslateStep)       \
  X(kRotateStep)          \
  X(kSymmetryStep)        \
  X(kAxisToAxisStep)      \
  X(kAffinityStep)        \
  X(kStiffenerStep)       \
  X(kRectPatternStep)     \
  X(kCircPatternStep)     \
  X(kUserPatternStep)
// A const object at namespace scope is local to its source file unless declared extern; this lets
// the names here refer to rows defined in other files.
#define PYM_DECLARE_STEP_KIND(k) extern const StepKind k;
PYM_STEP_KINDS(PYM_DECLARE_STEP_KIND)

const std::vector<const StepKind*>& StepKinds() {
// The comma after the last address is allowed in a braced list.
#define PYM_STEP_KIND_ADDRESS(k) &k,
  // Built once, on the first call. It stores addresses only, so building it does not need the rows
  // to be initialized yet; reading a row's keys does, since their sets are constructed at run
  // time.
  static const std::vector<const StepKind*> kinds = {PYM_STEP_KINDS(PYM_STEP_KIND_ADDRESS)};
  return kinds;
}

}  // namespace pymrecipe
