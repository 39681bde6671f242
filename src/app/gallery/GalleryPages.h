#pragma once
// The pages of the gallery's widget panel, each filling the page rectangle it is given.
namespace Engine {
class GameObject;
}

namespace App::Gallery {

void BuildWidgetsPage(Engine::GameObject& page);
void BuildTextPage(Engine::GameObject& page);
void BuildListPage(Engine::GameObject& page);
void BuildTweenPage(Engine::GameObject& page);

}  // namespace App::Gallery
