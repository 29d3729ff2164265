/*
 * Lumetra VR viewer. Shows one picture of a grid of pictures of an object, taken around it (columns, u) and from
 * above and below (rows, v), and turns the object as the visitor drags. It needs no outside library and runs from
 * local files as from a web server.
 *
 * The pictures lie in FOLDER/ROW_COLUMN.EXT beside the page, the buttons and the loading icon in FOLDER/files/.
 */
(function (global) {
    'use strict';

    var AUTOPLAY_FRAME_MS = 80;
    var ZOOM_STEP = 1.1;
    var SETTLED_SPEED = 0.01;

    function clamp(value, lowest, highest) {
        return Math.min(Math.max(value, lowest), highest);
    }

    /// An index into a ring of `count` that may wrap, or a range that ends.
    function place(index, count, wraps) {
        if (count <= 1)
            return 0;
        if (wraps)
            return ((index % count) + count) % count;
        return clamp(index, 0, count - 1);
    }

    function element(tag, style, parent) {
        var made = document.createElement(tag);
        for (var key in style)
            made.style[key] = style[key];
        if (parent)
            parent.appendChild(made);
        return made;
    }

    function LumetraVR(divName, folder, imageWidth, imageHeight, backgroundColor, uCount, vCount, uWrap, vWrap,
                       uSensitivity, vSensitivity, uStart, vStart, minZoom, maxZoom, damping, windowResizable,
                       resizeButton, playButton, extension, showLoading, loadingIcon, allowFullscreen) {
        this.host = document.getElementById(divName);
        if (!this.host)
            throw new Error('LumetraVR: no element with the id ' + divName);
        this.folder = folder;
        this.imageWidth = Math.max(1, imageWidth);
        this.imageHeight = Math.max(1, imageHeight);
        this.uCount = Math.max(1, uCount);
        this.vCount = Math.max(1, vCount);
        this.uWrap = uWrap;
        this.vWrap = vWrap;
        this.uSensitivity = uSensitivity;
        this.vSensitivity = vSensitivity;
        this.minZoom = Math.min(minZoom, maxZoom);
        this.maxZoom = Math.max(minZoom, maxZoom);
        this.damping = clamp(damping, 0, 0.999);
        this.windowResizable = windowResizable;
        this.extension = extension;
        this.allowFullscreen = allowFullscreen;

        this.u = place(uStart, this.uCount, true);
        this.v = place(vStart, this.vCount, false);
        this.uPosition = this.u;
        this.vPosition = this.v;
        this.zoom = clamp(1, this.minZoom, this.maxZoom);
        this.uSpeed = 0;
        this.vSpeed = 0;
        this.playing = false;
        this.fullSize = false;
        this.loaded = 0;
        this.frames = [];

        this.buildView(backgroundColor, resizeButton, playButton, showLoading, loadingIcon);
        this.loadFrames();
        this.listen();
        this.fit();
        this.host.lumetraVR = this;
    }

    LumetraVR.prototype.fileOf = function (name) {
        return this.folder + '/files/' + name;
    };

    LumetraVR.prototype.frameUrl = function (u, v) {
        return this.folder + '/' + v + '_' + u + '.' + this.extension;
    };

    LumetraVR.prototype.buildView = function (backgroundColor, resizeButton, playButton, showLoading, loadingIcon) {
        this.host.style.position = 'relative';
        this.host.style.overflow = 'hidden';
        this.host.style.background = backgroundColor;
        this.host.style.userSelect = 'none';
        this.host.style.touchAction = 'none';
        this.canvas = element('canvas', { display: 'block', cursor: 'grab' }, this.host);
        this.context = this.canvas.getContext('2d');

        if (showLoading) {
            this.loading = element('div', {
                position: 'absolute', left: '0', top: '0', right: '0', bottom: '0', display: 'flex',
                flexDirection: 'column', alignItems: 'center', justifyContent: 'center',
                font: '13px sans-serif', color: '#666', pointerEvents: 'none'
            }, this.host);
            var icon = element('img', { maxWidth: '80px', maxHeight: '80px' }, this.loading);
            icon.src = this.fileOf(loadingIcon ? loadingIcon : 'lum_logo.png');
            icon.alt = '';
            this.loadingText = element('div', { marginTop: '8px' }, this.loading);
        }
        if (playButton) {
            this.playButton = element('img', {
                position: 'absolute', left: '50%', top: '50%', width: '92px', height: '92px',
                marginLeft: '-46px', marginTop: '-46px', cursor: 'pointer', opacity: '0.8'
            }, this.host);
            this.playButton.src = this.fileOf('play_arrow.png');
            this.playButton.alt = 'Play';
        }
        if (resizeButton && this.windowResizable) {
            this.resizeButton = element('img', {
                position: 'absolute', right: '6px', bottom: '6px', width: '38px', height: '32px', cursor: 'pointer'
            }, this.host);
            this.resizeButton.alt = 'Size';
            this.showResizeIcon();
        }
    };

    /// The button offers the fixed size while the view is large, in full size or in full screen, and full size else.
    LumetraVR.prototype.showResizeIcon = function () {
        if (this.resizeButton)
            this.resizeButton.src = this.fileOf(this.fullSize || this.isFullScreen() ? 'GoFixedSizeIcon.png'
                                                                                      : 'GoFullScreenIcon.png');
    };

    LumetraVR.prototype.isFullScreen = function () {
        return document.fullscreenElement === this.host;
    };

    /// The frame at the start first, then its row, then the rest, so that the object can be turned at once.
    LumetraVR.prototype.loadFrames = function () {
        var order = [], self = this;
        for (var v = 0; v < this.vCount; ++v)
            for (var u = 0; u < this.uCount; ++u)
                order.push([u, v]);
        order.sort(function (a, b) {
            return Math.abs(a[1] - self.v) * 1000 + Math.abs(a[0] - self.u) -
                (Math.abs(b[1] - self.v) * 1000 + Math.abs(b[0] - self.u));
        });
        this.frames = new Array(this.uCount * this.vCount);
        order.forEach(function (cell) {
            var picture = new Image(), index = cell[1] * self.uCount + cell[0];
            picture.onload = function () {
                self.frames[index] = picture;
                self.frameArrived();
            };
            picture.onerror = function () {
                self.frameArrived();
            };
            picture.src = self.frameUrl(cell[0], cell[1]);
        });
    };

    LumetraVR.prototype.frameArrived = function () {
        ++this.loaded;
        var total = this.uCount * this.vCount;
        if (this.loadingText)
            this.loadingText.textContent = Math.round(100 * this.loaded / total) + ' %';
        if (this.loading && this.loaded >= total)
            this.loading.style.display = 'none';
        this.draw();
    };

    LumetraVR.prototype.listen = function () {
        var self = this, canvas = this.canvas, last = null;
        function start(x, y) {
            last = { x: x, y: y, time: Date.now() };
            self.uSpeed = self.vSpeed = 0;
            self.stop();
            canvas.style.cursor = 'grabbing';
        }
        function move(x, y) {
            if (!last)
                return;
            var now = Date.now(), elapsed = Math.max(1, now - last.time);
            var du = self.framesFor(x - last.x, self.uSensitivity, self.uCount);
            var dv = self.framesFor(y - last.y, self.vSensitivity, self.vCount);
            self.turn(du, dv);
            self.uSpeed = du * 16 / elapsed;
            self.vSpeed = dv * 16 / elapsed;
            last = { x: x, y: y, time: now };
        }
        function end() {
            if (!last)
                return;
            last = null;
            canvas.style.cursor = 'grab';
            self.coast();
        }

        canvas.addEventListener('mousedown', function (event) {
            event.preventDefault();
            start(event.clientX, event.clientY);
        });
        window.addEventListener('mousemove', function (event) { move(event.clientX, event.clientY); });
        window.addEventListener('mouseup', end);
        canvas.addEventListener('touchstart', function (event) {
            if (event.touches.length === 1)
                start(event.touches[0].clientX, event.touches[0].clientY);
            event.preventDefault();
        }, { passive: false });
        canvas.addEventListener('touchmove', function (event) {
            if (event.touches.length === 1)
                move(event.touches[0].clientX, event.touches[0].clientY);
            event.preventDefault();
        }, { passive: false });
        canvas.addEventListener('touchend', end);
        canvas.addEventListener('wheel', function (event) {
            event.preventDefault();
            self.setZoom(self.zoom * (event.deltaY < 0 ? ZOOM_STEP : 1 / ZOOM_STEP));
        }, { passive: false });
        canvas.addEventListener('dblclick', function () { self.toggleFullscreen(); });
        window.addEventListener('resize', function () { self.fit(); });
        document.addEventListener('fullscreenchange', function () { self.fit(); });

        if (this.playButton)
            this.playButton.addEventListener('click', function () { self.play(); });
        if (this.resizeButton)
            this.resizeButton.addEventListener('click', function () {
                // Full screen covers whatever size the page gives the view: the button leaves it for the fixed size.
                if (self.isFullScreen()) {
                    self.fullSize = false;
                    document.exitFullscreen();
                } else {
                    self.fullSize = !self.fullSize;
                }
                self.fit();
            });
    };

    /// How many frames a drag of `pixels` turns. A sensitivity is frames a pixel: the set's frames a degree at full
    /// speed, so that a drag turns the object a degree a pixel, whatever the size of the view and the count of frames.
    LumetraVR.prototype.framesFor = function (pixels, sensitivity, count) {
        return count <= 1 ? 0 : pixels * sensitivity;
    };

    LumetraVR.prototype.turn = function (du, dv) {
        this.uPosition = this.uWrap ? this.uPosition + du : clamp(this.uPosition + du, 0, this.uCount - 1);
        this.vPosition = this.vWrap ? this.vPosition + dv : clamp(this.vPosition + dv, 0, this.vCount - 1);
        this.show(Math.round(this.uPosition), Math.round(this.vPosition));
    };

    LumetraVR.prototype.show = function (u, v) {
        u = place(u, this.uCount, this.uWrap);
        v = place(v, this.vCount, this.vWrap);
        if (u === this.u && v === this.v)
            return;
        this.u = u;
        this.v = v;
        this.draw();
    };

    /// After a drag the object turns on and slows down by the damping.
    LumetraVR.prototype.coast = function () {
        var self = this;
        function step() {
            self.uSpeed *= self.damping;
            self.vSpeed *= self.damping;
            if (Math.abs(self.uSpeed) < SETTLED_SPEED && Math.abs(self.vSpeed) < SETTLED_SPEED) {
                self.coasting = null;
                return;
            }
            self.turn(self.uSpeed, self.vSpeed);
            self.coasting = window.requestAnimationFrame(step);
        }
        if (this.damping > 0)
            this.coasting = window.requestAnimationFrame(step);
    };

    LumetraVR.prototype.play = function () {
        var self = this;
        this.stop();
        if (this.playButton)
            this.playButton.style.display = 'none';
        this.playing = window.setInterval(function () { self.turn(1, 0); }, AUTOPLAY_FRAME_MS);
    };

    LumetraVR.prototype.stop = function () {
        if (this.playing)
            window.clearInterval(this.playing);
        if (this.coasting)
            window.cancelAnimationFrame(this.coasting);
        this.playing = this.coasting = null;
    };

    LumetraVR.prototype.setZoom = function (zoom) {
        this.zoom = clamp(zoom, this.minZoom, this.maxZoom);
        this.draw();
    };

    LumetraVR.prototype.toggleFullscreen = function () {
        if (!this.allowFullscreen)
            return;
        if (document.fullscreenElement)
            document.exitFullscreen();
        else if (this.host.requestFullscreen)
            this.host.requestFullscreen();
    };

    /// The view keeps the pictures' aspect, and is never larger than they are unless the visitor asks for it. In full
    /// size and full screen the view is the whole window or screen, the picture fitted in its middle.
    LumetraVR.prototype.fit = function () {
        var fullScreen = this.isFullScreen();
        var fullSize = !fullScreen && this.fullSize && this.windowResizable;
        this.showResizeIcon();
        this.coverWindow(fullSize);
        if (fullScreen || fullSize) {
            this.canvas.width = Math.max(1, this.host.clientWidth);
            this.canvas.height = Math.max(1, this.host.clientHeight);
        } else {
            var width = this.imageWidth;
            if (this.windowResizable && this.host.parentNode)
                width = Math.min(width, this.host.parentNode.clientWidth || width);
            var scale = width / this.imageWidth;
            this.canvas.width = Math.max(1, Math.round(this.imageWidth * scale));
            this.canvas.height = Math.max(1, Math.round(this.imageHeight * scale));
            this.host.style.width = this.canvas.width + 'px';
            this.host.style.height = this.canvas.height + 'px';
        }
        this.draw();
    };

    /// In full size the view leaves the page's flow and lies over the whole window, above whatever else the page holds.
    LumetraVR.prototype.coverWindow = function (cover) {
        var style = this.host.style;
        var aboveEverything = '2147483647'; // the largest stacking order a browser takes
        style.position = cover ? 'fixed' : 'relative';
        style.left = style.top = style.right = style.bottom = cover ? '0' : '';
        style.zIndex = cover ? aboveEverything : '';
        if (cover)
            style.width = style.height = 'auto';
    };

    LumetraVR.prototype.draw = function () {
        var picture = this.frames[this.v * this.uCount + this.u];
        var c = this.context, w = this.canvas.width, h = this.canvas.height;
        c.clearRect(0, 0, w, h);
        if (!picture)
            return;
        var shown = this.zoom * Math.min(w / picture.width, h / picture.height);
        var dw = picture.width * shown, dh = picture.height * shown;
        c.imageSmoothingQuality = 'high';
        c.drawImage(picture, (w - dw) / 2, (h - dh) / 2, dw, dh);
    };

    global.LumetraVR = LumetraVR;
})(window);
