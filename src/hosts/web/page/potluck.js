// The browser's half of the web host: it downloads the game, and gives the program the screen, touch, keys, tilt,
// sound, storage and sockets. It knows nothing of the game itself.
'use strict';
(() => {
  const build = JSON.parse(document.getElementById('build').textContent);
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const typing = $('typing');
  const params = new URLSearchParams(location.search);
  const flags = ['dev', 'drive', 'verbose'].filter((flag) => params.has(flag)).join(',');
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const kSampleRate = 44100;
  const kStoragePrefix = 'potluck/';
  const kKeys = { Escape: 0, Backspace: 1, Enter: 2, ' ': 3, ArrowLeft: 4, ArrowRight: 5, ArrowUp: 6, ArrowDown: 7 };
  const kBack = 0, kBackspace = 1, kEnter = 2;

  let program = null; // the instance's exports
  let memory = null;
  let stopped = false;
  let held = new Uint8Array(0); // for take()
  let lastError = ''; // that the program said, which tells more of a crash than the trap itself
  // Milliseconds since the page was asked for, and what the frames cost.
  const stats = { downloadedAt: 0, compiledAt: 0, startedAt: 0, firstFrameAt: 0, frames: 0, scriptMs: 0, longestMs: 0 };

  // ---- What the player sees when the game cannot run

  function showProblem(headline, advice, detail) {
    stopped = true;
    $('loading').hidden = true;
    $('headline').textContent = headline;
    $('advice').textContent = advice;
    $('detail').textContent = detail || '';
    $('problem').hidden = false;
  }
  const reload = () => location.reload();
  $('reload').addEventListener('click', reload);
  $('banner-reload').addEventListener('click', reload);

  function crash(error) {
    if (stopped) return;
    console.error('Potluck stopped:', error);
    showProblem('Potluck stopped', 'Something went wrong inside the game. What it had saved is kept: reload to play on.',
      lastError || String(error && error.message ? error.message : error));
  }
  window.addEventListener('error', (event) => crash(event.error || event.message));
  window.addEventListener('unhandledrejection', (event) => crash(event.reason));

  // ---- Bytes between the page and the program

  const bytes = () => new Uint8Array(memory.buffer);
  const text = (at, length) => decoder.decode(bytes().subarray(at, at + length));
  const copy = (at, length) => bytes().slice(at, at + length);
  function hold(data) {
    held = data;
    return data.length;
  }
  function handOver(data) {
    const at = program.potluck_alloc(Math.max(data.length, 1));
    bytes().set(data, at);
    return at;
  }

  // ---- Storage: one entry a file, its bytes kept as the characters 0 to 255

  function fromLatin1(stored) {
    const data = new Uint8Array(stored.length);
    for (let i = 0; i < stored.length; ++i) data[i] = stored.charCodeAt(i);
    return data;
  }
  function toLatin1(data) {
    let out = '';
    for (let i = 0; i < data.length; i += 8192) out += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return out;
  }
  function storageFull() {
    $('banner-text').textContent = "This browser's storage for the game is full, so your progress is not being saved. " +
      'Free some space, then reload.';
    $('banner').hidden = false;
  }

  // ---- Drawing: WebGL 2 for triangles, the browser's 2D canvas for text and SVG

  const kTextFaces = '"Potluck Face", "Potluck Fallback", sans-serif';
  const measurer = document.createElement('canvas').getContext('2d');
  measurer.font = `1000px ${kTextFaces}`;
  let gl = null;
  let drawing = null; // what WebGL has made: the program's uniforms
  const textures = new Map(); // id -> { texture, recipe }
  let lastTexture = 0;
  let picturesPending = 0;
  // The canvas keeps its picture between frames, so a frame that looks as the last one did draws nothing, unless a
  // picture has arrived or the canvas was cleared since.
  let canvasStale = true;
  let drawnWidth = 0, drawnHeight = 0; // the screen's, as the viewport and the shaders have it

  const kVertexShader = `#version 300 es
in vec2 place; in vec4 tint; in vec2 uv;
uniform vec2 screen;
out vec4 shade; out highp vec2 at;
void main() {
  gl_Position = vec4(place.x / screen.x * 2.0 - 1.0, 1.0 - place.y / screen.y * 2.0, 0.0, 1.0);
  shade = vec4(tint.rgb * tint.a, tint.a);
  at = uv;
}`;
  const kFragmentShader = `#version 300 es
precision mediump float;
in vec4 shade; in highp vec2 at;
uniform sampler2D picture, atlas0, atlas1, atlas2;
uniform bool inAtlas;
out vec4 colour;
// In the atlases, the whole part of u says which. They have one level each, so that a level needs no choosing.
void main() {
  if (inAtlas) {
    highp float which = floor(at.x);
    highp vec2 uv = vec2(at.x - which, at.y);
    colour = (which < 0.5 ? textureLod(atlas0, uv, 0.0) : which < 1.5 ? textureLod(atlas1, uv, 0.0)
      : textureLod(atlas2, uv, 0.0)) * shade;
  } else {
    colour = texture(picture, at) * shade;
  }
}`;

  function compile(kind, source) {
    const shader = gl.createShader(kind);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS) && !gl.isContextLost()) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  }

  function newTexture() {
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    return texture;
  }

  function setUpDrawing() {
    const shaders = gl.createProgram();
    gl.attachShader(shaders, compile(gl.VERTEX_SHADER, kVertexShader));
    gl.attachShader(shaders, compile(gl.FRAGMENT_SHADER, kFragmentShader));
    gl.bindAttribLocation(shaders, 0, 'place');
    gl.bindAttribLocation(shaders, 1, 'tint');
    gl.bindAttribLocation(shaders, 2, 'uv');
    gl.linkProgram(shaders);
    gl.useProgram(shaders);
    const vertices = gl.createBuffer();
    const indices = gl.createBuffer();
    gl.bindVertexArray(gl.createVertexArray());
    gl.bindBuffer(gl.ARRAY_BUFFER, vertices);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, indices);
    // As Vertex: x, y, then four bytes of tint, then u, v.
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
    gl.enableVertexAttribArray(1);
    gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, 20, 8);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(2, 2, gl.FLOAT, false, 20, 12);
    gl.clearColor(0, 0, 0, 1);
    drawnWidth = drawnHeight = 0; // a new context has neither viewport nor uniforms of its own yet
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA); // the textures are premultiplied
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    drawing = { screen: gl.getUniformLocation(shaders, 'screen'), inAtlas: gl.getUniformLocation(shaders, 'inAtlas') };
    // Every unit has a texture from the start, so that the browser never warns of a sampler without one.
    const blank = newTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    ['picture', 'atlas0', 'atlas1', 'atlas2'].forEach((name, unit) => {
      gl.uniform1i(gl.getUniformLocation(shaders, name), unit);
      gl.activeTexture(gl.TEXTURE0 + unit);
      gl.bindTexture(gl.TEXTURE_2D, blank);
    });
    gl.activeTexture(gl.TEXTURE0);
    atlases = [];
    addAtlas();
  }

  // ---- Small textures share a few large ones, each on a texture unit of its own, so that a frame binds and draws a
  // few times rather than once a picture. Each keeps a border of copies of its edge pixels there, so that it samples
  // as a texture of its own would. The first keeps a white corner for what has no picture.
  const kAtlasSide = 2048;
  const kAtlasLargest = 512; // pixels a side, border included
  const kMostAtlases = 3; // on units 1 to 3
  const kWhiteSide = 4; // at the first one's bottom left
  const kWhiteU = kWhiteSide / 2 / kAtlasSide, kWhiteV = 1 - kWhiteSide / 2 / kAtlasSide;
  let atlases = []; // { which, shelves: [{ y, height, x }], top, live }

  function addAtlas() {
    const atlas = { which: atlases.length, shelves: [], top: 0, live: 0 };
    atlases.push(atlas);
    gl.activeTexture(gl.TEXTURE1 + atlas.which);
    newTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, kAtlasSide, kAtlasSide, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    gl.activeTexture(gl.TEXTURE0);
    if (atlas.which === 0) {
      atlasPixels({ atlas, x: 1, y: kAtlasSide - kWhiteSide + 1 }, kWhiteSide, kWhiteSide,
        new Uint8Array(kWhiteSide * kWhiteSide * 4).fill(255));
    }
    return atlas;
  }

  // Into the entry's place in its atlas, its border included.
  function atlasPixels(entry, width, height, pixels) {
    gl.activeTexture(gl.TEXTURE1 + entry.atlas.which);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, entry.x - 1, entry.y - 1, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    gl.activeTexture(gl.TEXTURE0);
  }

  function shelve(atlas, entry, width, height) {
    let shelf = atlas.shelves.find((s) => s.height >= height && s.height <= height * 1.5 + 8 && s.x + width <= kAtlasSide);
    if (!shelf) {
      if (atlas.top + height > kAtlasSide - (atlas.which === 0 ? kWhiteSide : 0)) return false;
      shelf = { y: atlas.top, height, x: 0 };
      atlas.top += height;
      atlas.shelves.push(shelf);
    }
    Object.assign(entry, { atlas, x: shelf.x + 1, y: shelf.y + 1 });
    shelf.x += width;
    ++atlas.live;
    return true;
  }

  // Gives the entry room for a picture of this size: in an atlas, or a texture of its own.
  function place(entry, width, height) {
    Object.assign(entry, { atlas: null, texture: null, width, height });
    if (width + 2 <= kAtlasLargest && height + 2 <= kAtlasLargest) {
      if (atlases.some((atlas) => shelve(atlas, entry, width + 2, height + 2))) return;
      if (atlases.length < kMostAtlases && shelve(addAtlas(), entry, width + 2, height + 2)) return;
    }
    entry.texture = newTexture();
  }

  // An atlas whose pictures have all gone starts again empty.
  function unplace(entry) {
    if (entry.texture) gl.deleteTexture(entry.texture);
    if (entry.atlas && --entry.atlas.live === 0) Object.assign(entry.atlas, { shelves: [], top: 0 });
    entry.texture = entry.atlas = null;
  }

  // Pictures are painted on a scratch canvas and handed from there to their texture. One for an atlas keeps its size,
  // since a canvas whose size changes makes its whole picture again, and costs several times as much to paint on; a
  // picture with a texture of its own has a canvas of its size.
  function newScratch(side) {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = side;
    return { canvas, context: canvas.getContext('2d'), border: 0, width: side, height: side };
  }
  const atlasScratch = newScratch(kAtlasLargest);
  const ownScratch = newScratch(1);

  // A clear scratch canvas of the entry's size from its top left corner, with a border of one pixel for an atlas.
  function prepareScratch(entry) {
    const scratch = entry.atlas ? atlasScratch : ownScratch;
    scratch.border = entry.atlas ? 1 : 0;
    scratch.width = Math.max(entry.width, 1) + 2 * scratch.border;
    scratch.height = Math.max(entry.height, 1) + 2 * scratch.border;
    if (entry.atlas) {
      scratch.context.clearRect(0, 0, scratch.width, scratch.height);
    } else {
      // Setting its size clears it.
      scratch.canvas.width = scratch.width;
      scratch.canvas.height = scratch.height;
    }
    return scratch;
  }

  // From the scratch canvas, as prepareScratch made it.
  function upload(entry, scratch) {
    if (!gl || gl.isContextLost()) return;
    canvasStale = true;
    if (entry.atlas) {
      atlasPixels(entry, scratch.width, scratch.height, scratch.canvas);
    } else {
      gl.bindTexture(gl.TEXTURE_2D, entry.texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, scratch.canvas);
    }
  }

  // Where one line in white at `size` pixels to the em, swollen by `grow` pixels all round, lies in its texture.
  function textLayout(line, size, grow) {
    const margin = Math.ceil(grow + size / 16) + 2;
    const baseline = margin + Math.trunc(size);
    const width = Math.trunc(measurer.measureText(line).width / 1000 * size * 1.02) + 2 * margin;
    const height = baseline + Math.trunc(size / 4) + margin;
    return { width: Math.max(width, 1), height: Math.max(height, 1), originX: margin, originY: baseline };
  }

  // Its edges are clear, so its border needs no copies.
  function paintText(entry) {
    const { line, size, grow } = entry.recipe;
    const layout = textLayout(line, size, grow);
    const scratch = prepareScratch(entry);
    const { context, border } = scratch;
    context.font = `${Math.round(size)}px ${kTextFaces}`;
    context.fillStyle = context.strokeStyle = '#fff';
    if (grow > 0) {
      context.lineJoin = 'round';
      context.lineWidth = 2 * grow;
      context.strokeText(line, layout.originX + border, layout.originY + border);
    }
    context.fillText(line, layout.originX + border, layout.originY + border);
    upload(entry, scratch);
  }

  function paintSvg(entry) {
    const { svg, width, height } = entry.recipe;
    // A data address stays within this page, where a blob's address is registered with the whole browser.
    const image = new Image(width, height);
    ++picturesPending;
    const done = () => { --picturesPending; };
    image.onload = () => {
      done();
      if (textures.get(entry.id) !== entry || !gl || gl.isContextLost()) return; // released or lost meanwhile
      const scratch = prepareScratch(entry);
      const { canvas: own, context, border } = scratch;
      context.drawImage(image, border, border, width, height);
      if (border) {
        context.drawImage(own, 1, 1, width, 1, 1, 0, width, 1);
        context.drawImage(own, 1, height, width, 1, 1, height + 1, width, 1);
        context.drawImage(own, 1, 0, 1, height + 2, 0, 0, 1, height + 2);
        context.drawImage(own, width, 0, 1, height + 2, width + 1, 0, 1, height + 2);
      }
      upload(entry, scratch);
    };
    image.onerror = () => {
      done();
      console.warn(`Potluck: a picture of ${width} x ${height} could not be read`);
    };
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  }

  // Makes the entry's texture again, as after a lost context; an SVG's shows clear until the browser has decoded it.
  function repaint(entry) {
    if (entry.recipe.svg === undefined) {
      const { width, height } = textLayout(entry.recipe.line, entry.recipe.size, entry.recipe.grow);
      place(entry, width, height);
      return paintText(entry);
    }
    const { width, height } = entry.recipe;
    place(entry, width, height);
    if (entry.atlas) {
      atlasPixels(entry, width + 2, height + 2, new Uint8Array((width + 2) * (height + 2) * 4));
    } else {
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    }
    paintSvg(entry);
  }

  // The vertices as the program gave them, with the texture places of pictures in atlases moved there. The views and
  // the list of runs are kept from frame to frame, so that a frame makes no garbage.
  let vertexCopy = new Uint8Array(0);
  let vertexNumbers = new Float32Array(0); // five a vertex: u and v are the last two
  let heapWords = new Uint32Array(0); // the program's memory, made again when it grows
  const runs = []; // { texture, first, count }, of which the first runCount serve this frame

  function draw(width, height, vertexAt, vertexCount, indexAt, indexCount, batchAt, batchCount, repeated) {
    if (!gl || gl.isContextLost() || (repeated && !canvasStale)) return;
    canvasStale = false;
    if (width !== drawnWidth || height !== drawnHeight) {
      drawnWidth = width;
      drawnHeight = height;
      gl.viewport(0, 0, width, height);
      gl.uniform2f(drawing.screen, width, height);
    }
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (heapWords.buffer !== memory.buffer) heapWords = new Uint32Array(memory.buffer);
    if (vertexCopy.length < vertexCount * 20) {
      vertexCopy = new Uint8Array(vertexCount * 40);
      vertexNumbers = new Float32Array(vertexCopy.buffer);
    }
    vertexCopy.set(new Uint8Array(memory.buffer, vertexAt, vertexCount * 20));
    const vertices = vertexNumbers;
    const indices = heapWords, indexBase = indexAt >>> 2, batchBase = batchAt >>> 2;
    // Neighbouring batches that end up in one texture are drawn as one.
    let runCount = 0;
    for (let b = 0; b < batchCount; ++b) {
      const at = batchBase + 3 * b;
      const id = heapWords[at], first = heapWords[at + 1], count = heapWords[at + 2];
      const entry = textures.get(id);
      const texture = (entry && entry.texture) || null; // null for the atlas
      if (!texture && count > 0) {
        // A batch's vertices are those from its first index's to the next batch's first index's (see DrawList).
        const atlas = entry && entry.atlas;
        const from = Math.min(indices[indexBase + first], vertexCount);
        const to = b + 1 < batchCount ? Math.min(indices[indexBase + heapWords[at + 4]], vertexCount) : vertexCount;
        if (atlas) {
          const u = atlas.which + entry.x / kAtlasSide, uScale = entry.width / kAtlasSide;
          const v = entry.y / kAtlasSide, vScale = entry.height / kAtlasSide;
          for (let i = 5 * from + 3; i < 5 * to; i += 5) {
            vertices[i] = u + vertices[i] * uScale;
            vertices[i + 1] = v + vertices[i + 1] * vScale;
          }
        } else {
          for (let i = 5 * from + 3; i < 5 * to; i += 5) {
            vertices[i] = kWhiteU;
            vertices[i + 1] = kWhiteV;
          }
        }
      }
      const last = runCount > 0 ? runs[runCount - 1] : null;
      if (last && last.texture === texture && last.first + last.count === first) {
        last.count += count;
      } else {
        if (runCount === runs.length) runs.push({ texture: null, first: 0, count: 0 });
        const run = runs[runCount++];
        run.texture = texture;
        run.first = first;
        run.count = count;
      }
    }
    gl.bufferData(gl.ARRAY_BUFFER, vertexCopy, gl.STREAM_DRAW, 0, vertexCount * 20);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, heapWords, gl.STREAM_DRAW, indexBase, indexCount);
    let bound = null;
    let inAtlas = true;
    gl.uniform1i(drawing.inAtlas, 1);
    for (let r = 0; r < runCount; ++r) {
      const { texture, first, count } = runs[r];
      if (!texture !== inAtlas) gl.uniform1i(drawing.inAtlas, (inAtlas = !texture) ? 1 : 0);
      if (texture && texture !== bound) gl.bindTexture(gl.TEXTURE_2D, (bound = texture));
      gl.drawElements(gl.TRIANGLES, count, gl.UNSIGNED_INT, first * 4);
    }
  }

  // ---- Sockets to the page's own server

  const sockets = new Map();
  let lastSocket = 0;

  function openSocket(path) {
    const socket = { state: 0, opened: false, inbox: [], outbox: [], ws: null };
    try {
      socket.ws = new WebSocket(`${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}${path}`);
      socket.ws.binaryType = 'arraybuffer';
      socket.ws.onopen = () => {
        socket.state = 1;
        socket.opened = true;
        for (const message of socket.outbox) socket.ws.send(message);
        socket.outbox = [];
      };
      socket.ws.onmessage = (event) =>
        socket.inbox.push(typeof event.data === 'string' ? encoder.encode(event.data) : new Uint8Array(event.data));
      socket.ws.onclose = () => { socket.state = 2; };
    } catch (error) {
      socket.state = 2;
    }
    sockets.set(++lastSocket, socket);
    return lastSocket;
  }

  // ---- The on-screen keyboard, through a field that nobody sees

  let typed = '';
  let typingShown = false;
  const kKeyboards = [
    { type: 'text', mode: 'text', capitals: 'sentences' },
    { type: 'text', mode: 'numeric', capitals: 'off' },
    { type: 'text', mode: 'text', capitals: 'characters' },
    { type: 'email', mode: 'email', capitals: 'off' },
    { type: 'password', mode: 'text', capitals: 'off' },
  ];

  // Changes only what differs, as a phone may close and open its keyboard again for a field that changes kind.
  function prepareTyping(kind, left, top, width, height) {
    const keyboard = kKeyboards[kind] || kKeyboards[0];
    const ratio = devicePixelRatio || 1;
    Object.assign(typing.style, { left: `${left / ratio}px`, top: `${top / ratio}px`, width: `${width / ratio}px`,
      height: `${height / ratio}px` });
    if (typing.type !== keyboard.type) typing.type = keyboard.type;
    if (typing.inputMode !== keyboard.mode) typing.inputMode = keyboard.mode;
    if (typing.getAttribute('autocapitalize') !== keyboard.capitals) typing.setAttribute('autocapitalize', keyboard.capitals);
    typing.value = typed = '';
    typing.focus({ preventScroll: true });
  }

  function showKeyboard(kind, left, top, width, height) {
    typingShown = true;
    prepareTyping(kind, left, top, width, height);
  }

  // Some phones open their keyboard only for a field focused inside the touch's own event, before the frame in which
  // the game hears of the tap: so a touch that ends on a field focuses it at once, and the frame then keeps it or not.
  let typingPrimed = false;
  function primeKeyboard(kind, x, y) {
    if (kind < 0 || typingShown) return;
    typingPrimed = true;
    prepareTyping(kind, x, y, 1, 1);
  }
  function settleKeyboard() {
    if (!typingPrimed) return;
    typingPrimed = false;
    if (!typingShown) hideKeyboard();
  }

  function hideKeyboard() {
    typingShown = false;
    typing.blur();
    typing.value = typed = '';
  }

  function pressKey(key) {
    program.potluck_key(key, 1);
    program.potluck_key(key, 0);
  }

  // What changed in the field since the last look: so many characters taken back, then the new ones.
  typing.addEventListener('input', () => {
    if (!program) return;
    const now = typing.value;
    let same = 0;
    while (same < now.length && same < typed.length && now[same] === typed[same]) ++same;
    for (let i = [...typed.slice(same)].length; i > 0; --i) pressKey(kBackspace);
    const added = encoder.encode(now.slice(same));
    if (added.length) {
      const at = handOver(added);
      program.potluck_text(at, added.length);
      program.potluck_free(at);
    }
    typed = now;
  });
  typing.addEventListener('blur', () => {
    if (typingShown) setTimeout(() => typingShown && typing.focus({ preventScroll: true }), 0);
  });

  // ---- The program's imports

  function imports() {
    const infos = [
      () => navigator.userAgent,
      () => navigator.language || 'en',
      () => location.host,
      () => (location.protocol === 'https:' ? '1' : '0'),
      () => String(Math.round((navigator.deviceMemory || 4) * 1024)),
      () => String(-new Date().getTimezoneOffset()),
      () => flags,
      () => (typeof navigator.vibrate === 'function' ? '1' : '0'),
    ];
    const consoleOf = [console.info, console.warn, console.error];
    const potluck = {
      take: (at) => bytes().set(held, at),
      now: () => Date.now(),
      secret: () => crypto.getRandomValues(new Uint32Array(1))[0],
      info: (which) => hold(encoder.encode(infos[which] ? infos[which]() : '')),
      write_log: (level, at, length) => {
        const line = text(at, length);
        if (level === 2) lastError = line;
        (consoleOf[level] || console.log).call(console, `Potluck: ${line}`);
      },
      open_url: (at, length) => window.open(text(at, length), '_blank', 'noopener'),

      file_read: (at, length) => {
        const stored = localStorage.getItem(kStoragePrefix + text(at, length));
        return stored === null ? -1 : hold(fromLatin1(stored));
      },
      file_write: (at, length, contentsAt, size) => {
        try {
          localStorage.setItem(kStoragePrefix + text(at, length), toLatin1(copy(contentsAt, size)));
          return 1;
        } catch (error) {
          storageFull();
          return 0;
        }
      },
      file_append: (at, length, moreAt, size) => {
        const key = kStoragePrefix + text(at, length);
        try {
          localStorage.setItem(key, (localStorage.getItem(key) ?? '') + toLatin1(copy(moreAt, size)));
          return 1;
        } catch (error) {
          storageFull();
          return 0;
        }
      },
      file_delete: (at, length) => {
        if (length > 0) return localStorage.removeItem(kStoragePrefix + text(at, length));
        for (const key of Object.keys(localStorage)) if (key.startsWith(kStoragePrefix)) localStorage.removeItem(key);
      },

      socket_open: (at, length) => openSocket(text(at, length)),
      socket_state: (id) => (sockets.has(id) ? sockets.get(id).state : 2),
      socket_opened: (id) => (sockets.has(id) && sockets.get(id).opened ? 1 : 0),
      socket_send: (id, at, length) => {
        const socket = sockets.get(id);
        if (!socket) return;
        if (socket.state === 0) socket.outbox.push(copy(at, length));
        // One that the browser has begun to close takes nothing more, though its close event, behind what came
        // before it, is yet to be handed to the page: the game hears of the close from that, after all that came.
        if (socket.state === 1 && socket.ws.readyState === WebSocket.OPEN) socket.ws.send(copy(at, length));
      },
      socket_receive: (id) => {
        const socket = sockets.get(id);
        return socket && socket.inbox.length ? hold(socket.inbox.shift()) : -1;
      },
      socket_close: (id) => {
        const socket = sockets.get(id);
        sockets.delete(id);
        if (socket && socket.ws) socket.ws.close();
      },

      measure_text: (at, length) => measurer.measureText(text(at, length)).width / 1000,
      text_texture: (at, length, size, grow, out) => {
        const entry = { id: ++lastTexture, recipe: { line: text(at, length), size, grow } };
        const painted = textLayout(entry.recipe.line, size, grow);
        textures.set(entry.id, entry);
        if (gl && !gl.isContextLost()) repaint(entry);
        const fields = new DataView(memory.buffer, out, 20);
        fields.setUint32(0, entry.id, true);
        fields.setInt32(4, painted.width, true);
        fields.setInt32(8, painted.height, true);
        fields.setFloat32(12, painted.originX, true);
        fields.setFloat32(16, painted.originY, true);
      },
      svg_texture: (at, length, width, height) => {
        const entry = { id: ++lastTexture, recipe: { svg: text(at, length), width, height } };
        textures.set(entry.id, entry);
        if (gl && !gl.isContextLost()) repaint(entry);
        return entry.id;
      },
      release_texture: (id) => {
        const entry = textures.get(id);
        textures.delete(id);
        if (entry && gl) unplace(entry);
      },
      draw,

      show_keyboard: showKeyboard,
      hide_keyboard: hideKeyboard,
      driven_touch: (kind, x, y, ago) => driven.push({
        kind, x: x / (devicePixelRatio || 1), y: y / (devicePixelRatio || 1),
        at: performance.timeOrigin + performance.now() - ago * 1000,
      }),
      hand_text: (at, length) => { handed = text(at, length); },
    };
    return { potluck, wasi_snapshot_preview1: wasi() };
  }

  // The few system calls that the C library makes: printing goes to the console, and there are no files.
  function wasi() {
    const kBadFile = 8, kNoSystem = 52;
    const lines = ['', '', ''];
    const calls = {
      fd_write: (fd, iovs, count, written) => {
        const view = new DataView(memory.buffer);
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const at = view.getUint32(iovs + i * 8, true), length = view.getUint32(iovs + i * 8 + 4, true);
          if (fd === 1 || fd === 2) lines[fd] += text(at, length);
          total += length;
        }
        for (let end; (end = lines[fd]?.indexOf('\n')) >= 0;) {
          if (fd === 2) lastError = lines[fd].slice(0, end);
          (fd === 2 ? console.error : console.log)(lines[fd].slice(0, end));
          lines[fd] = lines[fd].slice(end + 1);
        }
        view.setUint32(written, total, true);
        return 0;
      },
      random_get: (at, length) => {
        for (let i = 0; i < length; i += 65536) crypto.getRandomValues(bytes().subarray(at + i, at + Math.min(length, i + 65536)));
        return 0;
      },
      clock_time_get: (id, precision, out) => {
        const ns = id === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
        new DataView(memory.buffer).setBigUint64(out, ns, true);
        return 0;
      },
      environ_sizes_get: (count, size) => {
        new DataView(memory.buffer).setUint32(count, 0, true);
        new DataView(memory.buffer).setUint32(size, 0, true);
        return 0;
      },
      environ_get: () => 0,
      args_sizes_get: (count, size) => calls.environ_sizes_get(count, size),
      args_get: () => 0,
      fd_prestat_get: () => kBadFile,
      fd_close: () => 0,
      proc_exit: (status) => { throw new Error(`The game ended itself (${status})`); },
    };
    return new Proxy(calls, { get: (target, name) => target[name] || (() => kNoSystem) });
  }

  // ---- For a test that drives the page as a person would

  const driven = [];
  let handed = '';
  function withText(call, target) {
    const data = encoder.encode(target);
    const at = handOver(data);
    const answer = call(at, data.length);
    program.potluck_free(at);
    return answer;
  }
  window.potluck = {
    stats,
    ready: () => program !== null && stats.firstFrameAt > 0,
    picturesPending: () => picturesPending,
    tap: (target) => withText(program.potluck_drive_tap, target) === 1,
    drag: (from, to) => withText(program.potluck_drive_drag, `${from}\n${to}`) === 1,
    sees: (target) => withText(program.potluck_drive_sees, target) === 1,
    place: (target) => {
      handed = '';
      withText(program.potluck_drive_place, target);
      return handed;
    },
    cook: (speed, seconds) => program.potluck_drive_cook(speed, seconds),
    busy: () => program.potluck_drive_busy() === 1,
    describe: () => {
      program.potluck_drive_describe();
      return handed;
    },
    takeTouches: () => driven.splice(0),
  };

  // ---- Screen, input, sound and focus

  let audio = null;
  let soundAt = 0;
  let lastFrame = null;
  let gameSeconds = 0;  // the game's real clock at lastFrame: the sum of the frames' seconds
  let firstTouchSeen = false;

  function firstTouch() {
    if (firstTouchSeen) return;
    firstTouchSeen = true;
    history.pushState({ potluck: true }, ''); // so that the browser's back comes to the game first
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function')
      DeviceMotionEvent.requestPermission().catch(() => {});
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context({ sampleRate: kSampleRate });
      audio.resume();
    } catch (error) {
      console.warn('Potluck: no sound in this browser', error);
    }
  }

  // Sound is pulled from the game ahead of time: once less than 70 ms of it waits to be played, enough for 130 ms. So
  // a piece holds the sound of two frames or so, as each piece costs a source node. A piece is a whole number of steps,
  // so that the buffers that pieces play from come in a few lengths: each is filled again once it has played, which
  // costs less than making a new one.
  const kLeastAhead = 0.07, kMostAhead = 0.13; // seconds
  const kSoundStep = 512;
  const playedSound = new Map(); // length -> buffers
  const playingSound = []; // [buffer, the time it ends], in the order that they play
  function feedSound() {
    if (!audio || audio.state !== 'running') return;
    const now = audio.currentTime;
    while (playingSound.length && playingSound[1] < now) {
      const buffer = playingSound.shift();
      playingSound.shift();
      if (!playedSound.has(buffer.length)) playedSound.set(buffer.length, []);
      playedSound.get(buffer.length).push(buffer);
    }
    if (soundAt < now) soundAt = now + 0.02;
    if (soundAt - now >= kLeastAhead) return;
    const frames = Math.floor((now + kMostAhead - soundAt) * kSampleRate / kSoundStep) * kSoundStep;
    const at = program.potluck_sound(frames);
    const buffer = playedSound.get(frames)?.pop() || audio.createBuffer(2, frames, kSampleRate);
    for (let channel = 0; channel < 2; ++channel)
      buffer.copyToChannel(new Float32Array(memory.buffer, at + channel * frames * 4, frames), channel);
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(soundAt);
    soundAt += frames / kSampleRate;
    playingSound.push(buffer, soundAt);
  }

  // The screen's size and insets are read again only when the browser says that they may have changed.
  const insets = $('insets');
  let screenChanged = true;
  function fitScreen() {
    if (!screenChanged) return;
    screenChanged = false;
    const ratio = devicePixelRatio || 1;
    const width = Math.round(canvas.clientWidth * ratio), height = Math.round(canvas.clientHeight * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      canvasStale = true;
    }
    const style = getComputedStyle(insets);
    const inset = (side) => (parseFloat(style[`padding${side}`]) || 0) * ratio;
    program.potluck_resize(width, height, inset('Left'), inset('Top'), inset('Right'), inset('Bottom'));
  }
  const screenMayChange = () => { screenChanged = true; };
  window.addEventListener('resize', screenMayChange);
  window.addEventListener('orientationchange', screenMayChange);
  if (window.visualViewport) visualViewport.addEventListener('resize', screenMayChange);

  function frame(time) {
    if (stopped) return;
    requestAnimationFrame(frame);
    const rate = program.potluck_frame_rate();
    if (lastFrame !== null && rate > 0 && time - lastFrame < 1000 / rate - 4) return;
    // The time that really passed, however long: the game's real clock times its link's keep-alive and the network's
    // clock, and the game itself keeps its game time from leaping after a long frame.
    const seconds = lastFrame === null ? 1 / 60 : (time - lastFrame) / 1000;
    lastFrame = time;
    gameSeconds += seconds;
    if (flags.includes('drive')) program.potluck_drive_act(seconds);
    const began = performance.now();
    fitScreen();
    feedSound();
    const quit = program.potluck_frame(seconds, gl && !gl.isContextLost() ? 1 : 0);
    settleKeyboard();
    const spent = performance.now() - began;
    stats.frames += 1;
    stats.scriptMs += spent;
    stats.longestMs = Math.max(stats.longestMs, spent);
    if (!stats.firstFrameAt) {
      stats.firstFrameAt = performance.now();
      $('loading').hidden = true;
    }
    if (quit) showProblem('See you soon', 'Potluck has closed. Reload to play again.');
  }
  const guarded = (handler) => (event) => {
    if (!program || stopped) return;
    try {
      handler(event);
    } catch (error) {
      crash(error);
    }
  };
  const loop = (time) => {
    try {
      frame(time);
    } catch (error) {
      crash(error);
    }
  };

  // Fingers are numbered from 0 in the order they come down; the mouse is -1.
  const fingers = new Map();
  function pointer(kind, event) {
    let id = -1;
    if (event.pointerType !== 'mouse') {
      if (!fingers.has(event.pointerId)) {
        if (kind !== 0) return;
        const taken = new Set(fingers.values());
        let free = 0;
        while (taken.has(free)) ++free;
        fingers.set(event.pointerId, free);
      }
      id = fingers.get(event.pointerId);
      if (kind >= 2) fingers.delete(event.pointerId);
    }
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * canvas.width / box.width, y = (event.clientY - box.top) * canvas.height / box.height;
    // When it happened on the game's clock, which counts from the frames' times as the event's does: a slow frame
    // brings a whole flick at once, and only these times tell how fast it was.
    const at = lastFrame === null ? -1 : gameSeconds + (event.timeStamp - lastFrame) / 1000;
    program.potluck_pointer(kind, id, x, y, at);
    if (kind === 2) primeKeyboard(program.potluck_keyboard_at(x, y), x, y);
  }

  function listen() {
    const kinds = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
    for (const [name, kind] of Object.entries(kinds)) {
      canvas.addEventListener(name, guarded((event) => {
        event.preventDefault();
        if (kind === 0) {
          firstTouch();
          canvas.setPointerCapture(event.pointerId);
          if (!typingShown) canvas.focus({ preventScroll: true });
        }
        pointer(kind, event);
      }));
    }
    canvas.addEventListener('wheel', guarded((event) => {
      event.preventDefault();
      program.potluck_scroll(-event.deltaY / 100);
    }), { passive: false });
    for (const name of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
      document.addEventListener(name, (event) => event.preventDefault());
    document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

    const key = (down) => guarded((event) => {
      if (!(event.key in kKeys)) return;
      const code = kKeys[event.key];
      if (document.activeElement === typing) {
        // The field itself turns characters and their deletion into text; only what it cannot say goes here.
        const fieldSays = code === kBackspace ? typing.value !== '' : code !== kEnter && code !== kBack;
        if (fieldSays) return;
      }
      event.preventDefault();
      if (down) firstTouch();
      if (!event.repeat) program.potluck_key(code, down ? 1 : 0);
    });
    document.addEventListener('keydown', key(true));
    document.addEventListener('keyup', key(false));

    // The browser's back is the game's back key, as long as the page stays.
    window.addEventListener('popstate', guarded(() => {
      pressKey(kBack);
      history.pushState({ potluck: true }, '');
    }));
    window.addEventListener('devicemotion', guarded((event) => {
      const rate = event.rotationRate;
      if (!rate || rate.alpha === null) return;
      const radians = Math.PI / 180;
      program.potluck_tilt(rate.beta * radians, rate.gamma * radians, rate.alpha * radians);
    }));

    // A hidden page is an app that has lost focus, and saves.
    const focus = guarded(() => {
      const shown = document.visibilityState === 'visible';
      program.potluck_focus(shown ? 1 : 0);
      if (audio) shown ? audio.resume() : audio.suspend();
    });
    document.addEventListener('visibilitychange', focus);
    window.addEventListener('pagehide', guarded(() => program.potluck_focus(0)));
    window.addEventListener('pageshow', focus);

    canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
    canvas.addEventListener('webglcontextrestored', guarded(() => {
      canvasStale = true;
      setUpDrawing();
      for (const entry of textures.values()) repaint(entry);
    }));
  }

  // ---- Starting

  async function download(parts) {
    const total = parts.reduce((sum, part) => sum + part.size, 0);
    let done = 0;
    const filled = $('filled');
    return Promise.all(parts.map(async (part) => {
      const response = await fetch(part.file);
      if (!response.ok) throw new Error(`${part.file}: ${response.status} ${response.statusText}`);
      const reader = response.body.getReader();
      const data = new Uint8Array(part.size);
      let at = 0;
      for (;;) {
        const { done: ended, value } = await reader.read();
        if (ended) break;
        if (at + value.length > data.length) throw new Error(`${part.file} is larger than this build's`);
        data.set(value, at);
        at += value.length;
        done += value.length;
        filled.style.width = `${Math.round(100 * done / total)}%`;
      }
      if (at !== part.size) throw new Error(`${part.file} arrived cut short`);
      return data;
    }));
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return showProblem('This browser cannot run Potluck', 'It lacks WebAssembly. Open this page in a current browser.');
    }
    gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: false, stencil: false,
      premultipliedAlpha: true, preserveDrawingBuffer: true, powerPreference: 'low-power' });
    if (!gl) {
      return showProblem('This browser cannot draw Potluck',
        'WebGL 2 is turned off or missing. Turn on hardware acceleration in its settings, or open this page in another browser.');
    }
    try {
      localStorage.setItem(`${kStoragePrefix}probe`, '1');
      localStorage.removeItem(`${kStoragePrefix}probe`);
    } catch (error) {
      return showProblem('Potluck cannot keep your progress',
        "This browser blocks storage for this page, which the game keeps your progress in. Allow this site's data " +
        '(cookies and site data) or leave private browsing, then reload.', String(error.message || error));
    }

    let parts;
    try {
      parts = await download([build.potluckwebwasm, build.assetstar, build.QuicksandBoldttf, build.DejaVuSansBoldttf]);
    } catch (error) {
      return showProblem('The download failed', 'The game could not be fetched from its server. Check the connection, then reload.',
        String(error.message || error));
    }
    const [code, assets, face, fallback] = parts;
    stats.downloadedAt = performance.now();
    try {
      for (const [family, data] of [['Potluck Face', face], ['Potluck Fallback', fallback]]) {
        const loaded = await new FontFace(family, data.buffer).load();
        document.fonts.add(loaded);
      }
      measurer.font = `1000px ${kTextFaces}`;
      const { instance } = await WebAssembly.instantiate(code, imports());
      program = instance.exports;
      memory = program.memory;
      stats.compiledAt = performance.now();
      program._initialize();
      setUpDrawing();
      listen();
      program.potluck_start(handOver(assets), assets.length);
      stats.startedAt = performance.now();
      fitScreen();
      requestAnimationFrame(loop);
    } catch (error) {
      crash(error);
    }
  }

  start();
})();
