/*
 * Queues events posted by code, and starts video and then the surface at the first BeginDrawing.
 */
#include "platform/desktop/HeadlessWindow.h"

namespace Platform {

void HeadlessWindow::Post(Event event) {
    if (event.kind != Event::Kind::Text || m_TextInput) m_Events.push_back(std::move(event));
}

void HeadlessWindow::Resize(int width, int height) {
    m_Width = width;
    m_Height = height;
    // Before the first frame there is no surface yet, and the stored size serves when it opens.
    if (m_Surface) m_Surface->Recreate(width, height);
}

void HeadlessWindow::BeginDrawing() {
    if (!m_Video) m_Video.emplace(VideoSystem::Output::Memory);
    if (!m_Surface) m_Surface.emplace("", m_Width, m_Height, 0);
    m_Surface->MakeCurrent();
}

}  // namespace Platform
