attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
varying vec2 point;
varying vec4 tint;

void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    point = texturePoint;
    tint = color;
}
