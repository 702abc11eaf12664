/*
 * Moves template values into the holders of service points and small parts. Each reader is static,
 * receives the holder as `bind` and pairs a key with the member it fills; the member's type
 * selects what is read. These holders derive directly from BindMonBehaviour, so no reader here
 * calls another.
 */
#include "scene/service_binds.h"

#include "engine/assets/field_reader.h"
#include "scene/random_point_component.h"
#include "scene/trigger_component.h"

// The counts describe one layer: the defaults of 4 rows and 3 columns give 12 items before a new
// layer starts.
void MoneyKuangBind::ReadFields(engine::FieldReader& reader, MoneyKuangBind& bind) {
    reader.Field("lineCount", bind.lineCount);
    reader.Field("lieCount", bind.lieCount);
}

void MoneyBind::ReadFields(engine::FieldReader& reader, MoneyBind& bind) {
    reader.Field("width", bind.width);
    reader.Field("length", bind.length);
    reader.Field("height", bind.height);
}

void ProgressUIBind::ReadFields(engine::FieldReader& reader, ProgressUIBind& bind) {
    reader.Field("UI", bind.UI);
    reader.Field("content", bind.content);
    reader.Field("progress", bind.progress);
}

void RubbishWorkBind::ReadFields(engine::FieldReader& reader, RubbishWorkBind& bind) {
    reader.Field("TouchWork", bind.TouchWork);
    reader.Field("HairRubbish", bind.HairRubbish);
    reader.Field("WorkPos", bind.WorkPos);
    reader.Field("WorkUI", bind.WorkUI);
    reader.Field("WorkProgress", bind.WorkProgress);
    reader.Field("WorkingEffect", bind.WorkingEffect);
}

void SharmpooProvideBind::ReadFields(engine::FieldReader& reader, SharmpooProvideBind& bind) {
    reader.Field("SharmpooSpawn", bind.SharmpooSpawn);
}

// The key "ShowEffet" has to match the templates letter for letter, so renaming the member must
// leave the string alone.
void TrashCanBind::ReadFields(engine::FieldReader& reader, TrashCanBind& bind) {
    reader.Field("RubbishEnd", bind.RubbishEnd);
    reader.Field("ShowEffet", bind.ShowEffet);
}

void RobotEntityBind::ReadFields(engine::FieldReader& reader, RobotEntityBind& bind) {
    reader.Field("Stand", bind.Stand);
    reader.Field("MoveChild", bind.MoveChild);
}

// The two sp_ members are strings holding asset paths, unlike the object references above them.
void QuarrelChildBind::ReadFields(engine::FieldReader& reader, QuarrelChildBind& bind) {
    reader.Field("WorkUI", bind.WorkUI);
    reader.Field("WorkProgress", bind.WorkProgress);
    reader.Field("FaceImage", bind.FaceImage);
    reader.Field("sp_waitWork", bind.sp_waitWork);
    reader.Field("sp_working", bind.sp_working);
}
