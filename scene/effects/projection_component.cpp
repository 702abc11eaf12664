/*
 * Builds a shadow rig on its own game object. Start makes one square render texture and shares it
 * between an orthographic camera, which draws the casters into it, and an orthographic projector,
 * which reads it through its material. ReadFields has to run before Start, because Start copies
 * the sizes, masks and shader name into the rig once and later changes to those fields do not
 * reach it.
 */
#include "scene/effects/projection_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"

void ProjectionComponent::ReadFields(engine::FieldReader& reader, ProjectionComponent& component) {
    reader.Field("mProjectorSize", component.mProjectorSize);
    reader.Field("mRenderTexSize", component.mRenderTexSize);
    reader.Field("mLayerCaster", component.mLayerCaster);
    reader.Field("mLayerIgnoreReceiver", component.mLayerIgnoreReceiver);
    reader.Field("replaceshader", component.replaceshader);
}

void ProjectionComponent::Start() {
    m_Texture = std::make_shared<engine::RenderTexture>(mRenderTexSize, mRenderTexSize, 0,
                                                        engine::RenderTextureFormat::R8);
    m_Texture->Name("ShadowRT");
    m_Texture->AntiAliasing(1);
    m_Texture->Filter(engine::FilterMode::Bilinear);
    m_Texture->Wrap(engine::TextureWrapMode::Clamp);

    // A projector already on the object is reused with its settings overwritten; the camera below
    // is added without such a check.
    m_Projector = GetComponent<engine::Projector>();
    if (m_Projector == nullptr) m_Projector = GetGameObject()->AddComponent<engine::Projector>();
    m_Projector->Orthographic(true);
    m_Projector->OrthographicSize(mProjectorSize);
    m_Projector->IgnoreLayers(mLayerIgnoreReceiver);
    m_Projector->GetMaterial().SetTexture(engine::Projector::ShadowTextureName, m_Texture);

    m_Camera = GetGameObject()->AddComponent<engine::Camera>();
    m_Camera->ClearFlags(engine::CameraClearFlags::SolidColor);
    // Black leaves 0 in the texture's single red channel wherever no caster is drawn.
    m_Camera->BackgroundColor({0, 0, 0, 1});
    m_Camera->Orthographic(true);
    m_Camera->OrthographicSize(mProjectorSize);
    m_Camera->Depth(-100);
    // Size and clip planes match the projector's, so the volume the camera draws is the one the
    // projector covers.
    m_Camera->NearClipPlane(m_Projector->NearClipPlane());
    m_Camera->FarClipPlane(m_Projector->FarClipPlane());
    m_Camera->TargetTexture(m_Texture);
    m_Camera->CullingMask(mLayerCaster);
    m_Camera->SetReplacementShader(replaceshader, "RenderType");
}
