#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.hpp"

namespace zr {

// Where a frame's draw list goes: the window (SDL) or nowhere (headless).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Submit(const DrawList& list) = 0;
  virtual void Present() = 0;
  // Writes what was last submitted as PNG; false when there is nothing to read.
  virtual bool SaveScreenshot(const std::string& file) = 0;
  // Every picture the scene just loaded can show, at the sizes it will likely be
  // drawn: made ready before its first frame; pictures of the scene before that are
  // not among them may go.
  virtual void PreparePictures(const std::vector<TextureKey>& /*pictures*/) {}
  // More pictures of the same scene, found after it loaded (nothing goes).
  virtual void PrepareMorePictures(const std::vector<TextureKey>& /*pictures*/) {}
  // Waits until the pictures prepared so far are ready to draw (the end of a load).
  virtual void FinishPreparing() {}
  // Lines of text the scene shows, rasterised now and kept until the next scene.
  virtual void PrepareTexts(const std::vector<TextureKey>& /*lines*/) {}
  // The next frame draws every picture at its exact size, waiting for it (screenshots).
  virtual void RequireCompleteFrame() {}
};

// Keeps nothing and draws nothing: headless runs build the same draw list.
class NullRenderBackend : public RenderBackend {
 public:
  void Submit(const DrawList& list) override { m_submitted_quads = list.QuadCount(); }
  void Present() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  std::size_t SubmittedQuads() const { return m_submitted_quads; }

 private:
  std::size_t m_submitted_quads = 0;
};

}  // namespace zr
