#pragma once

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    float cameraDepth = 0;  // overlay canvases count as above every camera
    int depth = 0;          // drawing order within the canvas: higher is on top
};

}  // namespace engine
