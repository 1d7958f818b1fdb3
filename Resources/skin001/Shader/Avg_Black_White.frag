precision mediump float;
uniform sampler2D picture;
varying vec2 point;
varying vec4 tint;

void main()
{
    vec4 texel = texture2D(picture, point) * tint;
    gl_FragColor = vec4(vec3((texel.r + texel.g + texel.b) / 3.0), texel.a);
}
