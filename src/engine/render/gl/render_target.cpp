/*
 * Creates framebuffers with the attachments that each kind needs, copies between them and reads
 * them back as a Bitmap. The attaching helpers work on whatever framebuffer is bound, so the
 * constructor binds the new one first. Resolving and copying to the window share one blit.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/bitmap.h"

namespace pg::gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 device has at least this many.

// The caller has to keep the returned Name: deleting a renderbuffer detaches it from the bound
// framebuffer.
Name AttachSamples(GLenum attachment, GLenum storage, glm::ivec2 size) {
  Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, storage, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

Texture AttachTexture(GLenum attachment, Texture::Format format, glm::ivec2 size) {
  Texture texture(size, format);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
  return texture;
}

// Divides the colour by its alpha, in int because the product does not fit a byte. Colour 64 at
// alpha 128 becomes 127. Alpha 0 cannot be divided by and 255 changes nothing, so both return
// early. A colour above its alpha, such as 200 at 100, would give 510 and is capped at 255.
Bitmap::Pixel Straight(Bitmap::Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  return Bitmap::Pixel(glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind)
    : size(size), framebuffer(glGenFramebuffers, glDeleteFramebuffers) {
  Bind();
  switch (kind) {
    case Kind::kPlain:
      colors = AttachTexture(GL_COLOR_ATTACHMENT0, Texture::Format::kRgba, size);
      depths = AttachTexture(GL_DEPTH_STENCIL_ATTACHMENT, Texture::Format::kDepthStencil, size);
      break;
    case Kind::kMultisampled:
      colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
      depthSamples = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
      break;
    // Only `depths` is filled here, so Colors() must not be called on this kind.
    case Kind::kShadow: depths = AttachTexture(GL_DEPTH_ATTACHMENT, Texture::Format::kShadow, size); break;
  }
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::ResolveInto(const RenderTarget& plain, bool withDepth) const {
  Blit(plain.framebuffer, GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderTarget::CopyToWindow() const { Blit(0, GL_COLOR_BUFFER_BIT); }

void RenderTarget::Blit(unsigned destination, unsigned buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // OpenGL copies depth with GL_NEAREST only, and resolves samples only between equal rectangles,
  // hence the same size on both sides.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(size.x, size.y);
  // glReadPixels refuses a multisampled framebuffer, so that kind has to be resolved into a plain
  // one first.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL delivers the bottom row first, while a Bitmap starts at the top. Of 5 rows, 0 swaps
  // with 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = Straight(pixel);
  return bitmap;
}

// Only the size is compared, so one optional has to serve one kind throughout. A new size destroys
// the old target, and references to its textures with it.
RenderTarget& Sized(std::optional<RenderTarget>& target, glm::ivec2 size, RenderTarget::Kind kind) {
  if (!target || target->Size() != size) target.emplace(size, kind);
  return *target;
}

}  // namespace pg::gl
