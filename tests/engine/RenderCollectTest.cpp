// What a frame's draw list holds, gathered headless from the scene.
#include <gtest/gtest.h>

#include "support/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(RenderCollect, CamerasMeshesSpritesAndInterfaceInOrder) {
    HeadlessDriver driver;
    driver.OpenBuilt("Collect", [](Scene& s) {
        SceneObject& cam = s.CreateObject("Cam");
        auto& c = cam.AddComponent<Camera>();
        c.viewport = {0.0f, 0.125f, 1.0f, 0.75f};
        c.fog = true;
        c.fogDensity = 0.3f;
        auto mesh = Mesh::Box({1, 1, 1});
        auto mat = std::make_shared<Material>();
        s.CreateObject("A").AddComponent<MeshRenderer>(mesh, mat);
        s.CreateObject("Off").AddComponent<MeshRenderer>(mesh, mat).SetEnabled(false);
        SceneObject& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<MeshRenderer>(mesh, mat);
        hidden.SetActive(false);
        SceneObject& sign = s.CreateObject("Sign");
        sign.GetTransform().SetLocalPosition({3, 0, 0});
        auto& sr = sign.AddComponent<SpriteRenderer>();
        sr.sprite = Sprite::WholeOf(Texture::White(), "dot");
        sr.faceCamera = true;

        SceneObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>().sortOrder = 1;
        SceneObject& panel = canvas.CreateChild("Panel");
        panel.AddComponent<RectTransform>(glm::vec2(200, 100));
        panel.AddComponent<Image>();
        panel.GetTransform().SetLocalScale({2, 2, 1});
        SceneObject& label = panel.CreateChild("Label");
        label.AddComponent<RectTransform>(glm::vec2(200, 100));
        label.AddComponent<Text>("上", 20.0f);
        // A canvas of a lower sort order is drawn first, whatever its place in the scene.
        SceneObject& back = s.CreateObject("Back");
        back.AddComponent<Canvas>().sortOrder = 0;
        back.CreateChild("Bg").AddComponent<Image>();
    });
    driver.RunFrames(1);
    DrawList list;
    FrameCollector::Collect(driver.Scenes(), 960, 540, list);

    ASSERT_EQ(list.cameras.size(), 1u);
    const CameraView& v = list.cameras[0];
    EXPECT_EQ(v.viewport, (ViewportRect{0.0f, 0.125f, 1.0f, 0.75f}));
    EXPECT_TRUE(v.fog);
    EXPECT_FLOAT_EQ(v.fogDensity, 0.3f);
    EXPECT_EQ(v.meshes.size(), 1u);  // switched-off renderers and objects are left out
    ASSERT_EQ(v.sprites.size(), 1u);
    // The sign east of the camera is turned so that its face (-z side) looks back west at
    // the camera, unmirrored: its right axis is the right of a view towards it, -z.
    const glm::vec3 right = glm::normalize(glm::vec3(v.sprites[0].model[0]));
    const glm::vec3 face = -glm::normalize(glm::vec3(v.sprites[0].model[2]));
    EXPECT_NEAR(right.z, -1.0f, 1e-4f);
    EXPECT_NEAR(face.x, -1.0f, 1e-4f);

    ASSERT_EQ(list.ui.size(), 3u);
    EXPECT_EQ(list.ui[0].kind, UiDraw::Kind::Image);  // the back canvas
    EXPECT_EQ(list.ui[2].kind, UiDraw::Kind::Text);
    EXPECT_FLOAT_EQ(list.ui[2].fontSize, 40.0f);  // scaled with its parent
    EXPECT_FLOAT_EQ(list.ui[1].min.x, 480.0f - 200.0f);
}
