/*
 * Turns the recipes of `motion.xml` into planned files, kind by kind: frame sheets for animations,
 * a `.plist` for each particle effect, and for a figure whatever `planFigure` adds.
 */
#include "tools/bake/stages/MotionStage.h"

#include "tools/bake/core/Recipes.h"
#include "tools/bake/motion/Figure.h"
#include "tools/bake/motion/FrameSheet.h"
#include "tools/bake/motion/Particles.h"

namespace bake {

void MotionStage::plan(const Workshop& workshop, Plan& plan) const {
    const Recipes recipes(workshop.sources, "motion.xml", {"Animation", "Particles", "Figure"});
    for (const auto& recipe : recipes.all("Animation")) frameSheet(recipe, workshop.art, workshop.painter).addTo(plan);
    // `particleFile` runs here, while planning, not later in a job.
    for (const auto& recipe : recipes.all("Particles"))
        plan.addContent(recipe.required("name") + ".plist", recipe.origin, particleFile(recipe, workshop.art));
    for (const auto& recipe : recipes.all("Figure")) planFigure(recipe, workshop.art, workshop.painter, plan);
}

}  // namespace bake
