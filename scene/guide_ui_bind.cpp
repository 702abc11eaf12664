/*
 * Reads nothing from the template, since GuideUIBind has no fields of its own to load.
 */
#include "scene/guide_ui_bind.h"

void GuideUIBind::ReadFields(engine::FieldReader& /*reader*/, GuideUIBind& /*bind*/) {}
