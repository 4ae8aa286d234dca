/*
 * Draws textures, triangles and masked layers through an SDL_Renderer, turning the engine's
 * bottom-left, y-up pixels into SDL's top-left, y-down ones. Upload keeps an SDL copy of a texture
 * for this device and refreshes it when the version changes. Textured geometry is tried as plain
 * rectangle copies first and as triangles after that. Between BeginMaskedLayer and EndMaskedLayer
 * drawing lands in an offscreen texture, which is then scaled by a mask's alpha and laid over the
 * main target. The flips rely on size_, which Clear and BeginMaskedLayer refresh, so after a
 * resize one of them has to run before drawing.
 */
#include "backend/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/triangle_fill.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Clamping comes first because a value outside 0..1 would wrap when cast to a byte. Halves round
// up: 0.5 becomes 127.5 and then 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
  }
  // A value outside the enumerators ends up here and blends like Alpha.
  return SDL_BLENDMODE_BLEND;
}

// Layers hold premultiplied colour (alpha blending into transparent pixels
// makes it so); this puts one over the target.
SDL_BlendMode PremultipliedOver() {
  // The source factor is one because the layer's colour was already scaled by its alpha. A layer
  // pixel of 128 at alpha 128 over a target of 200 gives 128 + 200 * 127 / 255, about 228; plain
  // alpha blending would scale the 128 a second time and darken soft edges.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Scales the layer under the mask by the mask's alpha (inside) or by what the
// mask leaves (outside).
SDL_BlendMode KeepByMask(MaskInteraction interaction) {
  const SDL_BlendFactor keep = interaction == MaskInteraction::VisibleInsideMask ? SDL_BLENDFACTOR_SRC_ALPHA
                                                                                 : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  // The zero source factor keeps the mask's own colour out of the result. Colour and alpha are
  // scaled by the same amount, so the layer stays premultiplied: a mask alpha of 64 keeps 64/255
  // of it inside, or 191/255 outside.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, keep, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, keep,
                                    SDL_BLENDOPERATION_ADD);
}

// Asks the renderer by trying: SDL_SetTextureBlendMode returns nonzero for a mode the renderer
// can't do. A renderer that can't make a target texture also counts as unsupported, and masks then
// go through CompositeOnCpu.
bool SupportsCustomBlending(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  if (!probe) return false;
  const bool ok = SDL_SetTextureBlendMode(probe, PremultipliedOver()) == 0 &&
                  SDL_SetTextureBlendMode(probe, KeepByMask(MaskInteraction::VisibleInsideMask)) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

// A failed query counts as not software, which leaves the ordinary SDL path in use.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Tests the float, not the rounded byte: an alpha of 0.999 becomes 255 in ToByte but still counts
// as translucent here.
bool Opaque(const Vertex& v) { return v.color.a >= 1; }

}  // namespace

// The int behind token_ has no meaning; the pointer's identity is what marks a texture copy as
// this device's, and its lifetime tells the copies whether the device still exists.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer),
      token_(std::make_shared<int>(0)),
      gpuMasks_(SupportsCustomBlending(renderer)),
      software_(IsSoftware(renderer)) {
  // Measured here so that flips work even before the first Clear.
  SDL_GetRendererOutputSize(renderer_, &size_.x, &size_.y);
}

SdlRenderDevice::~SdlRenderDevice() {
  for (SDL_Texture* t : {layer_, maskLayer_, composite_})
    if (t) SDL_DestroyTexture(t);
  // Textures' copies see the token expire and leave the SDL side alone: the
  // renderer frees what is left when it goes.
}

// During a layer the size stays as BeginMaskedLayer measured it, so the layer textures and the y
// flip agree until the layer ends. Otherwise the renderer is asked afresh, which follows a resized
// window.
glm::ivec2 SdlRenderDevice::Size() const {
  if (inLayer_) return size_;
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void SdlRenderDevice::Clear(Color c) {
  size_ = Size();
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
}

// Returns the existing copy when its version matches, refreshes it in place when it is stale, and
// creates it when there is none. Null means there is nothing to draw with, so callers must check.
SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
  Texture::DeviceCopy* copy = texture.FindCopy(token_);
  if (copy && copy->version == texture.version()) return static_cast<SDL_Texture*>(copy->handle.get());
  if (!texture.HasPixels()) {
    // The flag belongs to the device, not to the texture, so one message is logged however many
    // textures are affected. A stale copy is still returned, as old content is better than none.
    if (!warnedMissingPixels_) Log::Errorf("texture '{}' has no pixels left to upload", texture.name());
    warnedMissingPixels_ = true;
    return copy ? static_cast<SDL_Texture*>(copy->handle.get()) : nullptr;
  }
  SDL_Texture* sdl = copy ? static_cast<SDL_Texture*>(copy->handle.get()) : nullptr;
  if (!sdl) {
    sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture.width(),
                            texture.height());
    if (!sdl) {
      Log::Errorf("could not make texture '{}': {}", texture.name(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    // The deleter holds a weak reference because a strong one would keep the token alive after the
    // device, and the expiry test could then not tell that the device is gone.
    std::weak_ptr<const void> alive = token_;
    texture.StoreCopy(token_, std::shared_ptr<void>(sdl, [alive](void* t) {
                        if (!alive.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
                      }));
    // There was no usable copy before StoreCopy, so it is looked up again to have somewhere to
    // record the version.
    copy = texture.FindCopy(token_);
  }
  SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
  // Recording the version lets the next Upload return early, which matters because the pixels are
  // released right after.
  copy->version = texture.version();
  texture.ReleasePixels();
  return sdl;
}

void SdlRenderDevice::DrawTexture(const TextureDraw& draw) {
  SDL_Texture* sdl = Upload(*draw.texture);
  if (!sdl) return;
  const Rect& s = draw.source;
  // A source with no width or no height stands for the whole texture.
  const bool whole = s.width <= 0 || s.height <= 0;
  const SDL_FRect src{whole ? 0 : s.x, whole ? 0 : s.y, whole ? static_cast<float>(draw.texture->width()) : s.width,
                      whole ? static_cast<float>(draw.texture->height()) : s.height};
  // In a target 600 pixels high, a destination at y 100 with height 50 has its top edge at 150, so
  // SDL gets y 450.
  const Rect& d = draw.destination;
  // Target pixels are bottom-left with y up; SDL's are top-left with y down.
  const SDL_FRect dst{d.x, static_cast<float>(size_.y) - (d.y + d.height), d.width, d.height};
  // Tint, alpha and blend mode are state on the SDL texture, which other draws share. They are set
  // on each draw so that values from an earlier one don't carry over.
  SDL_SetTextureColorMod(sdl, ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b));
  SDL_SetTextureAlphaMod(sdl, ToByte(draw.tint.a * draw.opacity));
  SDL_SetTextureBlendMode(sdl, ToSdl(draw.blend));
  const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL_RenderCopyF takes whole source pixels; art rects are whole already.
  const SDL_Rect srcI{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(std::lround(src.w)),
                      static_cast<int>(std::lround(src.h))};
  if (draw.rotation == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, sdl, &srcI, &dst);
    return;
  }
  // The pivot is measured from the bottom of the destination and SDL's centre from the top: with
  // height 50, a pivot y of 10 becomes 40. SDL turns clockwise for positive angles, so the angle
  // is negated to turn the other way.
  const SDL_FPoint center{draw.pivot.x, d.height - draw.pivot.y};
  SDL_RenderCopyExF(renderer_, sdl, &srcI, &dst, -draw.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

// An unrotated textured rectangle (most interface images) goes through
// RenderCopy: faster than triangles, and SDL 2.26's software triangle path
// crashes on quads that touch the target's far edges.
bool SdlRenderDevice::DrawAxisAlignedQuad(std::span<const Vertex> v, std::span<const int> indices, SDL_Texture* sdl,
                                          const Texture& texture, BlendMode blend) {
  // A false result means nothing was drawn and the caller has to use triangles; true means the
  // quad has been dealt with.
  if (v.size() != 4 || indices.size() != 6) return false;
  glm::vec2 lo = v[0].position, hi = v[0].position;
  for (const Vertex& x : v) {
    // A copy takes one colour for the whole rectangle, so a gradient has to go through triangles.
    if (!(x.color == v[0].color)) return false;
    lo = glm::min(lo, x.position);
    hi = glm::max(hi, x.position);
  }
  // These start far outside normal texture coordinates, so the first vertex replaces them.
  glm::vec2 uvLo{1e9f}, uvHi{-1e9f};
  for (const Vertex& x : v) {
    const bool atLeft = x.position.x == lo.x, atRight = x.position.x == hi.x;
    const bool atBottom = x.position.y == lo.y, atTop = x.position.y == hi.y;
    // Each vertex has to lie on a corner of the bounding box, compared exactly. A rotated or
    // skewed quad fails here.
    if (!(atLeft || atRight) || !(atBottom || atTop)) return false;
    uvLo = glm::min(uvLo, x.uv);
    uvHi = glm::max(uvHi, x.uv);
  }
  // u must grow to the right and v downwards (image rows run top to bottom).
  for (const Vertex& x : v) {
    // The left side must carry the smallest u and the top side the smallest v. A mirrored or
    // turned image breaks this pairing and is left to the triangles, since the copy below has no
    // flip.
    const float u = x.position.x == lo.x ? uvLo.x : uvHi.x;
    const float w = x.position.y == hi.y ? uvLo.y : uvHi.y;
    if (x.uv.x != u || x.uv.y != w) return false;
  }
  const float height = static_cast<float>(size_.y);
  const SDL_FRect dst{lo.x, height - hi.y, hi.x - lo.x, hi.y - lo.y};
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  // Texture coordinates become whole source pixels: on a texture 64 wide, u from 0.25 to 0.75
  // gives x 16 and width 32.
  const SDL_Rect src{static_cast<int>(std::lround(uvLo.x * tw)), static_cast<int>(std::lround(uvLo.y * th)),
                     static_cast<int>(std::lround((uvHi.x - uvLo.x) * tw)),
                     static_cast<int>(std::lround((uvHi.y - uvLo.y) * th))};
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
  const Color c = v[0].color;
  SDL_SetTextureColorMod(sdl, ToByte(c.r), ToByte(c.g), ToByte(c.b));
  SDL_SetTextureAlphaMod(sdl, ToByte(c.a));
  SDL_SetTextureBlendMode(sdl, ToSdl(blend));
  SDL_RenderCopyF(renderer_, sdl, &src, &dst);
  return true;
}

// Sliced panels and text arrive as runs of quads (two triangles each): each
// axis-aligned one is copied, the rest go through triangles.
bool SdlRenderDevice::DrawAsQuads(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* sdl,
                                  const Texture& texture, BlendMode blend) {
  // Six indices make one quad, so any other count can't be split this way and the caller draws the
  // batch as triangles.
  if (indices.size() % 6 != 0) return false;
  std::vector<Vertex>& quad = quadScratch_;
  std::vector<Vertex>& rest = restScratch_;
  std::vector<int>& restIndices = restIndexScratch_;
  rest.clear();
  restIndices.clear();
  const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
  for (std::size_t i = 0; i < indices.size(); i += 6) {
    quad.clear();
    for (std::size_t k = i; k < i + 6; ++k) {
      const int index = indices[k];
      if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
      const Vertex& v = vertices[static_cast<std::size_t>(index)];
      // The two triangles share a diagonal, and its corners may come as repeated indices or as
      // duplicate vertices. Matching by position and uv covers both, so 0, 1, 2, 0, 2, 3 comes
      // down to four corners.
      const bool seen = std::any_of(quad.begin(), quad.end(),
                                    [&](const Vertex& q) { return q.position == v.position && q.uv == v.uv; });
      if (!seen) quad.push_back(v);
    }
    if (quad.size() == 4 && DrawAxisAlignedQuad(quad, quadIndices, sdl, texture, blend)) continue;
    for (std::size_t k = i; k < i + 6; ++k) {
      // Vertices are copied once per index here, so the new indices simply count up and refer to
      // the copied list.
      restIndices.push_back(static_cast<int>(rest.size()));
      rest.push_back(vertices[static_cast<std::size_t>(indices[k])]);
    }
  }
  if (!rest.empty()) DrawTriangles(rest, restIndices, sdl, blend);
  return true;
}

void SdlRenderDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                                   const Texture* texture, BlendMode blend) {
  SDL_Texture* sdl = texture ? Upload(*texture) : nullptr;
  // When a wanted texture can't be uploaded the draw is dropped, since going on with null would
  // fill the shape with flat colour.
  if (texture && !sdl) return;
  if (sdl && DrawAsQuads(vertices, indices, sdl, *texture, blend)) return;
  DrawTriangles(vertices, indices, sdl, blend);
}

void SdlRenderDevice::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* sdl,
                                    BlendMode blend) {
  // scratch_ has to be filled before the branches below, because FillDirect and DrawFlatInRuns
  // read their vertices from it.
  scratch_.resize(vertices.size());
  const float height = static_cast<float>(size_.y);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = SDL_Vertex{{v.position.x, height - v.position.y},
                             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                             {v.uv.x, v.uv.y}};
  }
  if (sdl) {
    // The tint is already in the vertex colours, so the modulation left by an earlier copy of this
    // texture is reset to neutral.
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, ToSdl(blend));
  } else {
    // Opaque flat colour blends to itself: skip the blend, which SDL's
    // software renderer does through a scratch surface per triangle.
    // The software target fills flat colour itself: opaque strokes too, so
    // a stroke and its soft rim meet by one rule, with no pixel between.
    if (blend == BlendMode::Alpha && directSurface_ && !inLayer_) {
      // The direct surface is the main target's memory. Inside a layer the triangles belong in the
      // layer's texture, so the condition sends them on to the paths below.
      FillDirect(indices);
      return;
    }
    if (blend == BlendMode::Alpha && software_) {
      DrawFlatInRuns(vertices, indices);
      return;
    }
    // One translucent vertex is enough to turn blending on for the whole batch.
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), Opaque);
    SDL_SetRenderDrawBlendMode(renderer_, blend == BlendMode::Alpha && opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
  }
  SDL_RenderGeometry(renderer_, sdl, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// A batch of strokes and their soft rims: SDL's software renderer blends
// each triangle through a scratch surface, so the opaque runs of the batch
// go unblended and only the rims blend, in the batch's own order.
void SdlRenderDevice::DrawFlatInRuns(std::span<const Vertex> vertices, std::span<const int> indices) {
  // An index past the end counts as not opaque. A negative one turns into a huge number in the
  // cast and is caught by the same test.
  auto opaqueTriangle = [&](std::size_t t) {
    for (std::size_t k = t; k < t + 3; ++k) {
      const auto index = static_cast<std::size_t>(indices[k]);
      if (index >= vertices.size() || !Opaque(vertices[index])) return false;
    }
    return true;
  };
  // Leftover indices that don't make a full triangle are dropped: 8 indices are treated as 6.
  const std::size_t count = indices.size() - indices.size() % 3;
  // Each pass takes the longest run of triangles of one kind. Two opaque triangles, a rim and
  // another opaque one become three calls, covering indices 0 to 5, 6 to 8 and 9 to 11.
  for (std::size_t start = 0; start < count;) {
    const bool opaque = opaqueTriangle(start);
    std::size_t end = start + 3;
    while (end < count && opaqueTriangle(end) == opaque) end += 3;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The full vertex list is passed for each run because the indices count from its start; only
    // the index range moves.
    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), indices.data() + start,
                       static_cast<int>(end - start));
    start = end;
  }
}

void SdlRenderDevice::FillDirect(std::span<const int> indices) {
  // What SDL has queued lands first, so the order of draws holds.
  SDL_RenderFlush(renderer_);
  // Stands in when no clip is set. clip_ is already in SDL's top-left pixels, as are the vertices
  // in scratch_.
  const SDL_Rect whole{0, 0, directSurface_->w, directSurface_->h};
  const bool lock = SDL_MUSTLOCK(directSurface_);
  if (lock && SDL_LockSurface(directSurface_) != 0) return;
  FillTrianglesOver(*directSurface_, clip_.value_or(whole), scratch_, indices);
  if (lock) SDL_UnlockSurface(directSurface_);
}

void SdlRenderDevice::SetClip(std::optional<Rect> clip) {
  // The clip is kept in clip_ as well as in SDL, because FillDirect writes to the surface without
  // going through the renderer and has to apply it itself.
  if (!clip) {
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges round outwards so that partly covered pixels stay drawable: x 10.4 with width 5.2 spans
  // pixels 10 up to, but not including, 16.
  const int x0 = static_cast<int>(std::floor(clip->x));
  const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
  const int top = size_.y - static_cast<int>(std::ceil(clip->y + clip->height));
  const int bottom = size_.y - static_cast<int>(std::floor(clip->y));
  // A negative width or height becomes zero, which gives an empty clip.
  const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  clip_ = r;
  SDL_RenderSetClipRect(renderer_, &r);
}

// The slot is a reference to one of the layer members, so a new texture is remembered there. An
// existing one is returned without a size check; BeginMaskedLayer has to drop outdated ones first.
SDL_Texture* SdlRenderDevice::LayerTexture(SDL_Texture*& slot, glm::ivec2 size) {
  if (!slot) {
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!slot) Log::Errorf("could not make a mask layer: {}", SDL_GetError());
  }
  return slot;
}

void SdlRenderDevice::BeginMaskedLayer() {
  // Layers don't nest: a second begin changes nothing, and the first EndMaskedLayer closes the
  // layer.
  if (inLayer_) return;
  size_ = Size();
  if (layerSize_ != size_) {
    // The target was resized: layers are remade at the new size.
    for (SDL_Texture** t : {&layer_, &maskLayer_, &composite_}) {
      if (*t) SDL_DestroyTexture(*t);
      *t = nullptr;
    }
  }
  SDL_Texture* layer = LayerTexture(layer_, size_);
  layerSize_ = size_;
  // Without a layer texture inLayer_ stays false, so later draws go straight to the target
  // unmasked and EndMaskedLayer does nothing.
  if (!layer) return;
  SDL_SetRenderTarget(renderer_, layer);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  inLayer_ = true;
}

void SdlRenderDevice::DrawMaskShapes(std::span<const TextureDraw> shapes) {
  // The render target is left on the mask texture afterwards; both composite methods set it again.
  SDL_SetRenderTarget(renderer_, LayerTexture(maskLayer_, size_));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  for (TextureDraw shape : shapes) {
    // Tint and opacity are replaced on a copy of the shape, so the mask depends on the shape
    // texture's own alpha and the caller's data stays as it was.
    shape.blend = BlendMode::Alpha;
    shape.tint = Color::White();
    shape.opacity = 1;
    DrawTexture(shape);
  }
}

void SdlRenderDevice::EndMaskedLayer(std::span<const TextureDraw> maskShapes, MaskInteraction interaction) {
  if (!inLayer_) return;
  DrawMaskShapes(maskShapes);
  if (gpuMasks_)
    CompositeOnGpu(interaction);
  else
    CompositeOnCpu(interaction);
  // From here Size asks the renderer again, and flat triangles may go to the direct surface again.
  inLayer_ = false;
}

void SdlRenderDevice::CompositeOnGpu(MaskInteraction interaction) {
  SDL_SetRenderTarget(renderer_, layer_);
  // First pass: the mask scales the layer in place.
  SDL_SetTextureBlendMode(maskLayer_, KeepByMask(interaction));
  SDL_RenderCopy(renderer_, maskLayer_, nullptr, nullptr);
  // The layer must stop being the render target before it can serve as the source of the second
  // pass.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(layer_, PremultipliedOver());
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

// Leaves the render target switched to the texture it read, so the caller has to restore it.
bool SdlRenderDevice::ReadTarget(SDL_Texture* target, std::vector<std::uint8_t>& rgba) {
  SDL_SetRenderTarget(renderer_, target);
  rgba.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), size_.x * 4) == 0;
}

void SdlRenderDevice::CompositeOnCpu(MaskInteraction interaction) {
  // SDL's software renderer has no custom blending, so the layer is masked
  // here and put back as an ordinary straight-alpha texture.
  const bool ok = ReadTarget(layer_, layerPixels_) && ReadTarget(maskLayer_, maskPixels_);
  // Restored before the result is checked, so a failed read doesn't leave later draws going into a
  // layer texture.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) return;
  const bool inside = interaction == MaskInteraction::VisibleInsideMask;
  for (std::size_t i = 0; i < layerPixels_.size(); i += 4) {
    const unsigned m = inside ? maskPixels_[i + 3] : 255u - maskPixels_[i + 3];
    // A layer alpha of 128 under a mask alpha of 128 gives 64.
    const unsigned a = layerPixels_[i + 3] * m / 255u;
    // Skipping fully hidden pixels also prevents a division by zero below, since a layer alpha of
    // 0 makes this 0.
    if (a == 0) {
      layerPixels_[i] = layerPixels_[i + 1] = layerPixels_[i + 2] = layerPixels_[i + 3] = 0;
      continue;
    }
    // Layer colour is premultiplied by the layer's own alpha; undo that.
    const unsigned la = layerPixels_[i + 3];
    // The old alpha must be used here, before it is overwritten. Colour 64 at alpha 128 goes back
    // to 127, and the cap handles rounding: 129 at alpha 128 would come out as 256.
    for (int c = 0; c < 3; ++c)
      layerPixels_[i + c] = static_cast<std::uint8_t>(std::min(255u, layerPixels_[i + c] * 255u / la));
    layerPixels_[i + 3] = static_cast<std::uint8_t>(a);
  }
  // Kept between frames at the layer's size; BeginMaskedLayer discards it when the target is
  // resized.
  if (!composite_) {
    composite_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, size_.x, size_.y);
    if (!composite_) return;
    SDL_SetTextureBlendMode(composite_, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(composite_, nullptr, layerPixels_.data(), size_.x * 4);
  SDL_RenderCopy(renderer_, composite_, nullptr, nullptr);
}

// Reads the current render target, top row first. Call it before Present, because SDL doesn't
// promise the back buffer's contents afterwards.
bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba) {
  const glm::ivec2 size = Size();
  rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), size.x * 4) == 0;
}

void SdlRenderDevice::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
